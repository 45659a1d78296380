/*
 * Produces pickups of one resource, placed and modelled by `spawnInfo`, and hands them out.
 * `Produce` ties each pickup to a slot, and `onPickup` leads back to `OnItemDestroyed`, which
 * frees it. Pickups are collectible at once or wait for `MakeResourcesCollectible`, depending on
 * `harvestMode`; `SendResourcesToCharacter` sends them off directly. `ResourceSpawner` adds
 * upgrades that raise the capacity and shorten the waits through the schedule's virtual methods,
 * and saves them along with the rest.
 */
#include "gameplay/spawning/resource_spawner.h"

#include "base/reflection/type_builder.h"
#include "framework/timing/invoker.h"
#include "gameplay/pickups/pickup_manager.h"
#include "gameplay/purchase/upgrade.h"

namespace QAL {

using base::Json;
using base::Ref;
using base::Vec3;

void ResourceSpawnerMetaData::Describe(base::TypeBuilder<ResourceSpawnerMetaData>& type) {
    type.Field("name", &ResourceSpawnerMetaData::name).Field("description", &ResourceSpawnerMetaData::description);
}

void BaseResourceSpawner::Describe(base::TypeBuilder<BaseResourceSpawner>& type) {
    using Self = BaseResourceSpawner;
    type.Base<SpawnSchedule>();
    type.Field("resource", &Self::resource).Field("harvestMode", &Self::harvestMode);
    type.Field("spawnInfo", &Self::spawnInfo).Field("metaData", &Self::metaData);
    type.Method("MakeResourcesCollectible", &Self::MakeResourcesCollectible);
}

Ref<BaseResourceSpawner> BaseResourceSpawner::FindNearest(Vec3 target, const ResourceReference& of,
                                                          bool mustHaveResources) {
    // A copy, because the filter below erases from it and `objects` has to keep every spawner.
    std::vector<Ref<BaseResourceSpawner>> spawners = objects;
    std::erase_if(spawners,
                  [&](const auto& each) { return each->resource != of || (mustHaveResources && !each->hasItems()); });
    if (spawners.empty()) return nullptr;
    return std::ranges::min(spawners, {},
                            [=](const auto& each) { return glm::distance(each->object().position(), target); });
}

void BaseResourceSpawner::OnFirstFrame() {
    // The capacity is settled and the placement initialized before production is enabled, since
    // `Tick` does nothing until then.
    if (hasSuggestedMaxProduction()) maxProduction = spawnInfo.info().suggestedMaxSpawn();
    spawnInfo.info().Initialize();
    isProductionEnabled = true;
}

Ref<Pickup> BaseResourceSpawner::Produce() {
    // The pickup is created far up and only then moved to its real place.
    const Vec3 outOfReach(0, 5000, 0);
    NoteProduction();
    // Fills the row from its end: 4, 3, 2 and so on for five slots. The slot also serves as the
    // index for the model and the location, so both use the same spot.
    const int slot = lastFreeItemSlot();
    if (slot == NO_SLOT) return nullptr;

    const Ref<Pickup> pickup =
        PickupManager::SpawnResourcePickup(spawnInfo.info().SpawnModel(slot, resource), outOfReach, resource, 1);
    pickup->onPickup.Add(this, [this, pickup] { OnItemDestroyed(pickup); });
    spawnInfo.info().SetSpawnLocation(pickup->object(), object().position(), slot);
    // Comes before the pickup can be collected or listeners hear of it, because `OnItemDestroyed`
    // ignores an item that has no slot.
    SetItemSlot(slot, pickup);
    pickup->SetCollectible(harvestMode == HarvestMode::INSTANTLY_COLLECTIBLE);
    onProduce.Raise(pickup);
    return pickup;
}

void BaseResourceSpawner::OnItemDestroyed(Ref<engine::Component> item) {
    BaseSpawnController::OnItemDestroyed(item);
    // Once the row is empty, the next one can be made collectible again.
    if (!hasItems()) hasMadeResourcesCollectible = false;
}

void BaseResourceSpawner::MakeResourcesCollectible(bool addPhysics) {
    constexpr float FLIGHT_SECONDS = 1;
    // Works once per row; further calls do nothing until the row has been emptied.
    if (std::exchange(hasMadeResourcesCollectible, true)) return;
    for (const Ref<Pickup>& pickup : items()) {
        // `items` has an entry for each slot, empty ones included.
        if (!pickup) continue;
        if (!addPhysics) {
            pickup->SetCollectible(true);
            continue;
        }
        pickup->AddPhysics(1, 1);
        // With physics the pickup is first left to move for a second, and it may be gone before
        // that is over.
        CInvoker::InvokeDelayed(base::WhileAlive(pickup.get(), [pickup] { pickup->SetCollectible(true); }),
                                FLIGHT_SECONDS);
    }
}

void BaseResourceSpawner::SendResourcesToCharacter(Ref<GameCharacter> character, int number,
                                                   std::optional<Vec3> sourcePosition) {
    // Asking for more than there is ends with the row. The first occupied slot is looked up anew
    // each round, so the loop moves on only when the pickup just sent has left its slot.
    for (; number > 0 && hasItems(); --number) {
        const Ref<Pickup> pickup = GetItemSlot(firstOccupiedItemSlot());
        if (!pickup) return;
        if (sourcePosition) pickup->object().setPosition(*sourcePosition);
        pickup->SendToCharacter(character);
    }
}

void ResourceSpawner::Describe(base::TypeBuilder<ResourceSpawner>& type) {
    using Self = ResourceSpawner;
    type.Base<BaseResourceSpawner>();
    type.Field("maxProductionUpgrade", &Self::maxProductionUpgrade).Field("speedUpgrade", &Self::speedUpgrade);
    type.Method("Save", &Self::Save);
}

int ResourceSpawner::maxProductionAdd() const {
    if (!maxProductionUpgrade) return 0;
    // The upgrade's value is used as a fraction and the result is rounded up: 5 slots and 0.3 give
    // 1.5, so 2 more.
    return base::CeilToInt(maxProduction * static_cast<float>(maxProductionUpgrade->GetAffectAsPercentage()));
}

float ResourceSpawner::speedMultiplier() const {
    // A value of 1 gives 1 / 2, which turns a wait of 10 seconds into 5. Without an upgrade, or at
    // 0, the times stay as authored.
    return speedUpgrade ? 1 / (static_cast<float>(speedUpgrade->GetAffectAsPercentage()) + 1) : 1;
}

Json ResourceSpawner::SerializeJSON() {
    Json data = BaseResourceSpawner::SerializeJSON();
    // An upgrade that is not set leaves no key behind, which loading allows for.
    if (maxProductionUpgrade) data["maxProductionUpgrade"] = maxProductionUpgrade->SerializeJSON();
    if (speedUpgrade) data["speedUpgrade"] = speedUpgrade->SerializeJSON();
    return data;
}

void ResourceSpawner::DeserializeJSON(const Json& data) {
    BaseResourceSpawner::DeserializeJSON(data);
    // Needs both the upgrade and its key. Data without the key leaves the upgrade as it is.
    if (maxProductionUpgrade && data.contains("maxProductionUpgrade"))
        maxProductionUpgrade->DeserializeJSON(data["maxProductionUpgrade"]);
    if (speedUpgrade && data.contains("speedUpgrade")) speedUpgrade->DeserializeJSON(data["speedUpgrade"]);
}

}  // namespace QAL
