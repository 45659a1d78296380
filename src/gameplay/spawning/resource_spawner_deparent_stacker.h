#pragma once

#include "gameplay/spawning/resource_spawner_parenter.h"

namespace QAL {

/// Piles up what the parenter beside it releases.
class ResourceSpawnerDeparentStacker : public engine::Component {
public:
    static void Describe(base::TypeBuilder<ResourceSpawnerDeparentStacker>& type);

    void Stack(const ReleasedPickup& released);

    base::Vec3 stackDirection = base::UP;
    bool makeCollectibleOnStack = true;
};

}  // namespace QAL
