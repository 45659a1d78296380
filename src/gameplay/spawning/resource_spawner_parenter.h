#pragma once

#include "gameplay/spawning/resource_spawner.h"

namespace QAL {

/// What a wired event is told when a parenter lets go of a pickup.
struct ReleasedPickup {
    static void Describe(base::TypeBuilder<ReleasedPickup>& type);

    base::Ref<BaseResourceSpawner> spawner;
    base::Ref<Pickup> pickup;
};

/// Beside a spawner: has each new pickup ride on a point for a while, such as a crane's hook.
class ResourceSpawnerParenter : public engine::Component {
public:
    static void Describe(base::TypeBuilder<ResourceSpawnerParenter>& type);

    enum class DeparentTiming { DO_NOT_DEPARENT, DEPARENT_AT_FIXED_TIME, DEPARENT_AT_ANIMATION_FINISHED };

    base::Ref<engine::SceneObject> point;
    bool makeNonCollectibleOnParent = true;
    DeparentTiming deparentTiming = DeparentTiming::DO_NOT_DEPARENT;
    bool makeCollectibleOnDeparent = true;
    float deparentTime = 1;  ///< Real seconds.
    base::Ref<GenericAnimation> deparentAnimation;
    engine::WiredEvent<ReleasedPickup> deparentFinishedEvent;
    base::Ref<engine::SceneObject> collectibleTransform;  ///< The last one that was parented.

private:
    void OnCreate() override;
    void Carry(base::Ref<Pickup> pickup);
    void Release(base::Ref<Pickup> pickup);

    base::Ref<BaseResourceSpawner> spawner;
};

}  // namespace QAL
