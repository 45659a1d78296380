/*
 * Shifts a released pickup by the spawner's item count, so that those let go at one point pile up.
 */
#include "gameplay/spawning/resource_spawner_deparent_stacker.h"

#include "base/reflection/type_builder.h"
#include "gameplay/pickups/pickup.h"

namespace QAL {

void ResourceSpawnerDeparentStacker::Describe(base::TypeBuilder<ResourceSpawnerDeparentStacker>& type) {
    using Self = ResourceSpawnerDeparentStacker;
    type.Field("stackDirection", &Self::stackDirection).Field("makeCollectibleOnStack", &Self::makeCollectibleOnStack);
    type.Method("Stack", &Self::Stack);
}

void ResourceSpawnerDeparentStacker::Stack(const ReleasedPickup& released) {
    const auto& [spawner, pickup] = released;
    // The length of stackDirection is the gap: at an item count of 3 the pickup moves by twice
    // that length, and at 1 it stays put.
    pickup->object().setPosition(pickup->object().position() +
                                 stackDirection * static_cast<float>(spawner->numItems() - 1));
    if (makeCollectibleOnStack) pickup->SetCollectible(true);
}

}  // namespace QAL
