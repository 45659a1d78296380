/*
 * Fills a row of slots over time and starts again as the row is harvested. Each `Tick` checks that
 * production is enabled and unlocked, that the row has room and that the wait since the last
 * harvest is over; then it fills the row at once, starts an animation, or produces one item by the
 * clock. A subclass makes the items in `ProduceItem`, while `OnItemDestroyed` empties their slots
 * again. Fullness is counted from the slots each time, so every item has to be put into one and
 * reported when it goes.
 */
#include "gameplay/spawning/base_spawn_controller.h"

#include "base/reflection/type_builder.h"
#include "engine/scene/time.h"
#include "framework/animation/generic_animation.h"
#include "framework/timing/invoker.h"

namespace QAL {

using base::Ref;

// Registers the authored settings only. The slots, the harvest lock and `isProductionEnabled` are
// run-time state and stay out.
void SpawnSchedule::Describe(base::TypeBuilder<SpawnSchedule>& type) {
    type.Base<Entity>();
    type.Field("maxProduction", &SpawnSchedule::maxProduction);
    type.Field("timeToProductionAfterHarvest", &SpawnSchedule::timeToProductionAfterHarvest);
    type.Field("requireFullHarvestToProduce", &SpawnSchedule::requireFullHarvestToProduce);
    type.Field("timing", &SpawnSchedule::timing).Field("timeToMaxProduction", &SpawnSchedule::timeToMaxProduction);
    type.Field("productionAnimation", &SpawnSchedule::productionAnimation);
    type.Field("productionAnimationType", &SpawnSchedule::productionAnimationType);
    type.Field("productionAnimationSpeed", &SpawnSchedule::productionAnimationSpeed);
    type.Field("timeBetweenProductionAnimations", &SpawnSchedule::timeBetweenProductionAnimations);
    type.Field("matchAnimationToProduction", &SpawnSchedule::matchAnimationToProduction);
    type.Field("deltaProductionAnimation", &SpawnSchedule::deltaProductionAnimation);
    type.Field("deltaProductionAnimationType", &SpawnSchedule::deltaProductionAnimationType);
    type.Field("useEngineEvents", &SpawnSchedule::useEngineEvents);
    type.Field("OnProductionBegin", &SpawnSchedule::OnProductionBegin);
    type.Field("OnHarvestComplete", &SpawnSchedule::OnHarvestComplete).Field("debug", &SpawnSchedule::debug);
}

int SpawnSchedule::numItems() const {
    return static_cast<int>(std::ranges::count_if(activeItemSlots, [](const auto& slot) { return slot.has_value(); }));
}

float SpawnSchedule::productionDt() {
    const int capacity = GetMaxProduction();
    // 2 items of 5 give 0.4. The clamp matters when the capacity drops below the number of items,
    // as the row never shortens. No capacity counts as full, which also avoids dividing by zero.
    return capacity > 0 ? base::Clamp01(static_cast<float>(numItems()) / capacity) : 1;
}

int SpawnSchedule::FirstSlot(bool isOccupied) const {
    const auto found =
        std::ranges::find(activeItemSlots, isOccupied, [](const auto& slot) { return slot.has_value(); });
    return found == activeItemSlots.end() ? NO_SLOT : static_cast<int>(found - activeItemSlots.begin());
}

// Searches from the end, so an empty row of 5 gives 4. A full row, or one without slots, runs down
// to -1, which is `NO_SLOT`.
int SpawnSchedule::lastFreeItemSlot() const {
    int index = static_cast<int>(activeItemSlots.size()) - 1;
    while (index >= 0 && activeItemSlots[index]) --index;
    return index;
}

int SpawnSchedule::GetMaxProduction() {
    const int capacity = finalMaxProduction();
    // Resizing downward would drop items that still stand in the last slots.
    if (capacity > std::ssize(activeItemSlots)) activeItemSlots.resize(capacity);
    return capacity;
}

void SpawnSchedule::Tick() {
    // A capacity of 0 counts as fully produced, so the division by it below is never reached.
    if (!isProductionEnabled || isProductionHarvestLocked || isFullyProduced()) return;
    const float now = engine::Time::time();
    // Any harvest restarts this wait, even of a single item. `lastHarvest` begins at 0, so the
    // wait also holds from the start of game time.
    if (now - lastHarvest <= finalTimeToProductionAfterHarvest()) return;

    if (timing == TimingType::INSTANT) {
        ProduceAll();
    } else if (timing == TimingType::FROM_ANIMATION) {
        // The flag stays up until the pause after the animation is over, so the ticks in between
        // do not start it again.
        if (!std::exchange(isPlayingProduceAnimation, true)) PlayProductionAnimation();
    } else if (now - lastProduce > finalTimeToMaxProduction() / GetMaxProduction()) {
        // 5 seconds for 5 slots make one item a second.
        lastProduce = now;
        DoProduce();
    }
}

void SpawnSchedule::PlayProductionAnimation() {
    const auto rest = [this] {
        CInvoker::InvokeDelayed(base::WhileAlive(this, [this] { isPlayingProduceAnimation = false; }),
                                finalTimeBetweenProductionAnimations());
    };
    productionAnimation->PlayAnimation(productionAnimationType, finalProductionAnimationSpeed(), true,
                                       base::WhileAlive(this, rest), base::WhileAlive(this, [this] { DoProduce(); }));
}

void SpawnSchedule::DoProduce() {
    // An animation's callback comes later than the check in `Tick`, and the row may have filled up
    // since.
    if (isFullyProduced()) return;
    AnnounceBegin();
    ProduceItem();
    if (isFullyProduced()) CompleteProduction();
}

void SpawnSchedule::ProduceAll() {
    AnnounceBegin();
    // The number is fixed before the loop, so a `Produce` that fills no slot cannot keep it
    // running forever.
    for (int missing = GetMaxProduction() - numItems(); missing > 0; --missing) ProduceItem();
    CompleteProduction();
}

void SpawnSchedule::AnnounceBegin() {
    // Counts as a beginning only while the row is empty, so this has to run before the first item
    // is made.
    if (!hasItems() && useEngineEvents) OnProductionBegin.Raise();
}

void SpawnSchedule::CompleteProduction() {
    onProductionComplete.Raise();
    // A listener may have harvested the whole row already, and then nothing would unlock it.
    if (requireFullHarvestToProduce && hasItems()) isProductionHarvestLocked = true;
}

void SpawnSchedule::NoteProduction() {
    if (debug) base::LogInfo(">> Production");
    // Called for its side effect: the row gets its full length before `Produce` looks for a free
    // slot, even when no `Tick` came first.
    GetMaxProduction();
    MatchAnimation();
}

void SpawnSchedule::MatchAnimation() {
    if (matchAnimationToProduction)
        deltaProductionAnimation->SetAnimationTime(deltaProductionAnimationType, productionDt());
}

void SpawnSchedule::OnItemDestroyed(Ref<engine::Component> item) {
    const auto slot = std::ranges::find(activeItemSlots, std::optional(item));
    // An item without a slot, such as one reported twice, must not restart the wait or raise the
    // events.
    if (slot == activeItemSlots.end()) return;
    if (debug) base::LogInfo(">> Harvest");
    lastHarvest = engine::Time::time();
    // Emptied before the events, so that listeners already see the lower count.
    slot->reset();
    onHarvest.Raise();
    MatchAnimation();
    if (hasItems()) return;

    // Only the last item of the row lifts the lock, before listeners hear that the harvest is
    // complete.
    isProductionHarvestLocked = false;
    onHarvestComplete.Raise();
    if (useEngineEvents) OnHarvestComplete.Raise();
}

}  // namespace QAL
