#pragma once

#include "framework/animation/generic_animation.h"

namespace QAL {

/// Adds a looping movement state, to which a character returns after each one-off animation.
class CharacterAnimation : public GenericAnimation {
public:
    static void Describe(base::TypeBuilder<CharacterAnimation>& type);

    using GenericAnimation::PlayAnimation;
    void PlayAnimation(std::string_view type, float speed = 1, bool overrideCurrentForce = true,
                       base::Action<> onAnimationComplete = nullptr, base::Action<> onAnimationHit = nullptr) override;
    /// Holds the last pose until `AllowReturnToMovement` or the next play.
    void PlayAnimationWithNoReturnToMovement(std::string_view type, float speed = 1,
                                             bool overrideCurrentAnimation = true,
                                             base::Action<> onAnimationComplete = nullptr,
                                             base::Action<> onAnimationHit = nullptr);
    virtual void AllowReturnToMovement();
    void CancelAnimation() override;

    /// Does nothing while a one-off animation plays.
    void PlayMovementAnimation();
    void SetMovementAnimationSpeed(float speed);
    void SetMovementAnimationVector(base::Vec2 velocity);

    std::string movementSequenceName = "Movement";
    bool noReturnToMovement = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { PlayMovementAnimation(); }
};

}  // namespace QAL
