/*
 * Shows a currency amount in labels, either at once on a change or by counting toward it.
 * OnFirstFrame finds the currency, and Setup writes the first value. After that INSTANT relies on
 * the change event, while the other modes compare the amount with displayMoney in each Tick.
 */
#include "gameplay/economy/ui_currency_display.h"

#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "gameplay/character/base_player_character.h"

namespace QAL {

void UICurrencyDisplay::Describe(base::TypeBuilder<UICurrencyDisplay>& type) {
    type.Field("currency", &UICurrencyDisplay::currency).Field("useLocalPlayer", &UICurrencyDisplay::useLocalPlayer);
    type.Field("owner", &UICurrencyDisplay::owner).Field("numberBehaviour", &UICurrencyDisplay::numberBehaviour);
    type.Field("countSpeed", &UICurrencyDisplay::countSpeed);
}

void UICurrencyDisplay::OnCreate() { text = GetComponentsInChildren<engine::Label>(); }

void UICurrencyDisplay::OnFirstFrame() {
    if (useLocalPlayer) {
        // The player may come later; until then localCurrency is empty and Tick does nothing.
        BasePlayerCharacter::DoWhenLocalPlayerExists(base::WhileAlive(this, [this] {
            localCurrency = currency.onLocalPlayer();
            Setup();
        }));
    } else if (owner) {
        localCurrency = currency.OnEntity(owner);
        Setup();
    } else {
        base::LogError("Currency display is missing 'owner'");
    }
}

void UICurrencyDisplay::Setup() {
    if (numberBehaviour == NumberBehaviour::INSTANT)
        localCurrency->onChanged.Add(this, &UICurrencyDisplay::RefreshInstant);
    RefreshInstant();
}

void UICurrencyDisplay::RefreshInstant() {
    displayMoney = localCurrency->amount();
    Refresh();
}

void UICurrencyDisplay::Refresh() {
    for (const base::Ref<engine::Label>& label : text) label->text = currency.Format(displayMoney);
}

void UICurrencyDisplay::Tick() {
    if (!localCurrency || numberBehaviour == NumberBehaviour::INSTANT) return;

    // The approach never arrives by itself. Within this distance no digit would change any more.
    constexpr double ARRIVED = 1e-6;
    const double gap = localCurrency->amount() - displayMoney;
    const auto counting = gap > 0 ? NumberBehaviour::COUNT_WHEN_ADDING : NumberBehaviour::COUNT_WHEN_SPENDING;
    const bool counts = numberBehaviour == counting || numberBehaviour == NumberBehaviour::COUNT_BOTH;
    const float fraction = engine::Time::deltaTime() * countSpeed;
    // With a frame of 0.02 s and a countSpeed of 5, a gap of 100 shrinks by 10, then by 9. A
    // fraction above 1 would overshoot, so the number jumps instead, as it does in a direction
    // that isn't counted.
    displayMoney =
        counts && fraction < 1 && std::abs(gap) > ARRIVED ? displayMoney + gap * fraction : localCurrency->amount();

    // Labels are rewritten only when the number has moved.
    if (std::exchange(lastDisplayMoney, displayMoney) != displayMoney) Refresh();
}

}  // namespace QAL
