/*
 * Adds a movement state beneath the one-off animations of the base class. Both ways to play set
 * `noReturnToMovement` and then hand over to the base. When an animation ends, the base calls the
 * virtual `CancelAnimation`, which reads that flag and either goes back to movement or leaves
 * everything as it is.
 */
#include "framework/animation/character_animation.h"

#include "base/reflection/type_builder.h"

namespace QAL {

void CharacterAnimation::Describe(base::TypeBuilder<CharacterAnimation>& type) {
    type.Base<GenericAnimation>();
    type.Field("movementSequenceName", &CharacterAnimation::movementSequenceName);
    type.Method("AllowReturnToMovement", &CharacterAnimation::AllowReturnToMovement);
}

void CharacterAnimation::OnCreate() {
    // The base comes first because it replaces `preset` with a copy, and it is the copy's
    // animations that must be initialized.
    GenericAnimation::OnCreate();
    animator = GetComponent<engine::Animator>();
    if (!preset) return;
    for (AnimationPreset::AnimationData& animation : preset->animations) animation.Initialize(animator);
}

void CharacterAnimation::PlayAnimation(std::string_view type, float speed, bool overrideCurrentForce,
                                       base::Action<> onAnimationComplete, base::Action<> onAnimationHit) {
    noReturnToMovement = false;
    GenericAnimation::PlayAnimation(type, speed, overrideCurrentForce, std::move(onAnimationComplete),
                                    std::move(onAnimationHit));
}

void CharacterAnimation::PlayAnimationWithNoReturnToMovement(std::string_view type, float speed,
                                                             bool overrideCurrentAnimation,
                                                             base::Action<> onAnimationComplete,
                                                             base::Action<> onAnimationHit) {
    noReturnToMovement = true;
    GenericAnimation::PlayAnimation(type, speed, overrideCurrentAnimation, std::move(onAnimationComplete),
                                    std::move(onAnimationHit));
}

void CharacterAnimation::AllowReturnToMovement() {
    // Must be cleared first, or `CancelAnimation` would return at once.
    noReturnToMovement = false;
    CancelAnimation();
}

void CharacterAnimation::CancelAnimation() {
    // Leaves `forcePlaying` set as well, so `PlayMovementAnimation` goes on doing nothing while
    // the pose is held.
    if (noReturnToMovement) return;
    CancelCurrentAnimation();
    PlayMovementAnimation();
}

void CharacterAnimation::PlayMovementAnimation() {
    if (forcePlaying) return;
    // Reached after `SetAnimationTime`, which sets the current animation but not `forcePlaying`.
    // Cancelling puts the animator's speed back from 0 to 1; otherwise movement would stand still.
    if (currentAnimData) CancelCurrentAnimation();
    if (animator) animator->Play(movementSequenceName);
}

// Sets a parameter named "Speed", not the playback speed that one-off animations change.
void CharacterAnimation::SetMovementAnimationSpeed(float speed) { animator->SetFloat("Speed", speed); }

void CharacterAnimation::SetMovementAnimationVector(base::Vec2 velocity) {
    animator->SetFloat("x", velocity.x);
    animator->SetFloat("y", velocity.y);
}

}  // namespace QAL
