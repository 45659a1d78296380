/*
 * Hangs each pickup a spawner produces on a point and, depending on the timing, lets it go after a
 * delay or when an animation ends. Letting go frees the pickup from its parent, tells the wired
 * event, and may make it collectible.
 */
#include "gameplay/spawning/resource_spawner_parenter.h"

#include "base/reflection/type_builder.h"
#include "framework/animation/generic_animation.h"
#include "framework/timing/invoker.h"

namespace QAL {

using base::Ref;

void ReleasedPickup::Describe(base::TypeBuilder<ReleasedPickup>& type) {
    type.Field("spawner", &ReleasedPickup::spawner).Field("pickup", &ReleasedPickup::pickup);
}

void ResourceSpawnerParenter::Describe(base::TypeBuilder<ResourceSpawnerParenter>& type) {
    using Self = ResourceSpawnerParenter;
    type.Field("point", &Self::point).Field("makeNonCollectibleOnParent", &Self::makeNonCollectibleOnParent);
    type.Field("deparentTiming", &Self::deparentTiming);
    type.Field("makeCollectibleOnDeparent", &Self::makeCollectibleOnDeparent);
    type.Field("deparentTime", &Self::deparentTime).Field("deparentAnimation", &Self::deparentAnimation);
    type.Field("deparentFinishedEvent", &Self::deparentFinishedEvent);
}

void ResourceSpawnerParenter::OnCreate() {
    spawner = GetComponent<BaseResourceSpawner>();
    spawner->onProduce.Add(this, &ResourceSpawnerParenter::Carry);
}

void ResourceSpawnerParenter::Carry(Ref<Pickup> pickup) {
    collectibleTransform = &pickup->object();
    collectibleTransform->SetParent(point);
    if (makeNonCollectibleOnParent) pickup->SetCollectible(false);

    // With DO_NOT_DEPARENT neither test below matches, so the pickup stays on the point.
    const base::Action<> release = base::WhileAlive(this, [this, pickup] { Release(pickup); });
    if (deparentTiming == DeparentTiming::DEPARENT_AT_FIXED_TIME) CInvoker::InvokeDelayed(release, deparentTime);
    if (deparentTiming == DeparentTiming::DEPARENT_AT_ANIMATION_FINISHED)
        deparentAnimation->onAnimationEventFinished.Add(release);
}

void ResourceSpawnerParenter::Release(Ref<Pickup> pickup) {
    // The pickup may have gone during the wait.
    if (!pickup) return;
    // Unparented before the event, so that a listener such as the stacker places it free of the
    // moving point.
    pickup->object().SetParent(nullptr);
    deparentFinishedEvent.Raise({spawner, pickup});
    // Runs after the event is raised, so a stacker with makeCollectibleOnStack off does not keep
    // the pickup uncollectible while this flag is on.
    if (makeCollectibleOnDeparent) pickup->SetCollectible(true);
}

}  // namespace QAL
