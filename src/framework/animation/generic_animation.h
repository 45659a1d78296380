#pragma once

#include "framework/animation/animation_preset.h"
#include "framework/timing/invoker.h"

namespace QAL {

/// Plays the animations of a preset, with a callback for the hit and one for the end. The end is timed on real time.
/// Without a preset it destroys its object.
class GenericAnimation : public engine::Component {
public:
    static void Describe(base::TypeBuilder<GenericAnimation>& type);

    /// Finishes the current animation first; with `overrideCurrentForce` off, gives way to it instead. An id that the
    /// preset lacks is logged, and changes nothing.
    virtual void PlayAnimation(std::string_view type, float speed = 1, bool overrideCurrentForce = true,
                               base::Action<> onAnimationComplete = nullptr, base::Action<> onAnimationHit = nullptr);
    void PlayAnimation(std::string_view type, base::Action<> onAnimationComplete,
                       base::Action<> onAnimationHit = nullptr);
    /// Holds an animation still at a time from 0 to 1.
    virtual void SetAnimationTime(std::string_view type, float time);
    /// Without an id: whether any one-off animation is playing.
    virtual bool IsPlayingAnimation(std::string_view type = "") const;

    virtual void CancelAnimation() { CancelCurrentAnimation(); }
    /// The callbacks still run when the animation would have ended.
    virtual void CancelCurrentAnimation();

    // Clips may call these as events.
    virtual void OnAnimationHit();
    virtual void OnAnimationFinished();

    base::Ref<engine::Animator> animator;
    base::Shared<AnimationPreset> preset;  ///< The component's own copy, once it has been created.
    /// Points into `preset`; null when no animation is current.
    AnimationPreset::AnimationData* currentAnimData = nullptr;

    /// With the arguments of `PlayAnimation`.
    base::Event<std::string_view, float, bool, const base::Action<>&, const base::Action<>&> onAnimationPlay;
    base::Event<std::string_view, float> onAnimationSetTime;
    // Listeners of these two are served once, and must subscribe again for the next animation.
    base::Event<> onAnimationEventHit;
    base::Event<> onAnimationEventFinished;

protected:
    void OnCreate() override;

    bool forcePlaying = false;

private:
    /// Finishes the current animation, ahead of a new one.
    void MakeWay();
    AnimationPreset::AnimationData* FindAnimation(std::string_view type) const;
    void Begin(AnimationPreset::AnimationData& animation, float speed, float normalizedTime);

    std::optional<CInvoker::CallHandle> lastFinishedCall;
    /// Tells the current play from earlier ones, whose finish may still be on its way.
    int _playCount = 0;
    base::Action<> _onAnimationHit;
    base::Action<> _onAnimationFinished;
};

}  // namespace QAL
