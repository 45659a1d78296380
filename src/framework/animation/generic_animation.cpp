/*
 * Plays one animation of a preset at a time. A play ends the current animation, stores its
 * callbacks, starts the clip and schedules a finish. The timer and a clip event both end it
 * through `OnAnimationFinished`, which serves the hit, clears the state and then serves the end.
 * Callbacks may start another animation at any of these points, and a change in `_playCount` is
 * how the code notices.
 */
#include "framework/animation/generic_animation.h"

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "engine/assets/assets.h"

namespace QAL {

void GenericAnimation::Describe(base::TypeBuilder<GenericAnimation>& type) {
    type.Field("animator", &GenericAnimation::animator).Field("preset", &GenericAnimation::preset);
    type.Method("OnAnimationHit", &GenericAnimation::OnAnimationHit);
    type.Method("OnAnimationFinished", &GenericAnimation::OnAnimationFinished);
    type.Method("CancelAnimation", &GenericAnimation::CancelAnimation);
}

void GenericAnimation::OnCreate() {
    if (preset) {
        // `currentAnimData` points into this copy, so `preset` must not be replaced while an
        // animation is current.
        preset = engine::Assets::Copy(preset);
    } else {
        object().Destroy();
    }
}

void GenericAnimation::PlayAnimation(std::string_view type, float speed, bool overrideCurrentForce,
                                     base::Action<> onAnimationComplete, base::Action<> onAnimationHit) {
    if (!overrideCurrentForce && forcePlaying) return;
    // Looked up before `MakeWay`, so that an unknown id does not end the current animation.
    AnimationPreset::AnimationData* animation = FindAnimation(type);
    if (!animation) return;
    // Must precede the two assignments below: it may still have to run the old callbacks, which
    // are kept in the same fields.
    MakeWay();

    _onAnimationHit = onAnimationHit;
    _onAnimationFinished = onAnimationComplete;
    Begin(*animation, speed, 0);

    // A call cannot be cancelled in the frame that scheduled it, so each finish checks that it is still wanted.
    const auto finish = base::WhileAlive(this, [this, play = ++_playCount] {
        // The first test fails when a clip event has already finished this play, the second when a
        // newer play has begun.
        if (lastFinishedCall && play == _playCount) OnAnimationFinished();
    });
    // A clip of length 1.2 played at speed 2 finishes after 0.6.
    lastFinishedCall = CInvoker::InvokeDelayedCancelable(finish, animation->clipLength / speed);
    forcePlaying = true;
    onAnimationPlay.Raise(animation->type, speed, overrideCurrentForce, onAnimationComplete, onAnimationHit);
}

void GenericAnimation::PlayAnimation(std::string_view type, base::Action<> onAnimationComplete,
                                     base::Action<> onAnimationHit) {
    PlayAnimation(type, 1, true, std::move(onAnimationComplete), std::move(onAnimationHit));
}

void GenericAnimation::SetAnimationTime(std::string_view type, float time) {
    AnimationPreset::AnimationData* animation = FindAnimation(type);
    if (!animation) return;
    // Speed 0 freezes the pose. No finish is scheduled for it and `forcePlaying` is left alone.
    Begin(*animation, 0, time);
    onAnimationSetTime.Raise(type, time);
}

bool GenericAnimation::IsPlayingAnimation(std::string_view type) const {
    // A pose held by `SetAnimationTime` alone is therefore found by its id, but not by the empty
    // one.
    return type.empty() ? forcePlaying : currentAnimData && currentAnimData->type == type;
}

// Leaves the scheduled finish and the stored callbacks in place, which is why they still run later
// unless a new play replaces them.
void GenericAnimation::CancelCurrentAnimation() {
    if (currentAnimData) std::exchange(currentAnimData, nullptr)->OnCancel();
    forcePlaying = false;
    if (animator) animator->setSpeed(1);
}

void GenericAnimation::OnAnimationHit() {
    base::RunOnce(_onAnimationHit);
    // Taken out before the call, so a listener that subscribes again meanwhile waits for the next
    // hit.
    std::exchange(onAnimationEventHit, {}).Raise();
}

void GenericAnimation::OnAnimationFinished() {
    // Stops the timer from finishing the same play again after a clip event has done so.
    if (const auto call = std::exchange(lastFinishedCall, std::nullopt)) call->Cancel();

    const int play = _playCount;
    // Serves hit listeners that are still waiting if the clip has raised no hit of its own.
    OnAnimationHit();
    // A hit that started the next animation has finished this one on the way.
    if (play != _playCount) return;

    // The state is cleared before the callbacks run, so an animation that they start is not
    // cancelled here.
    CancelAnimation();
    // Taken before the callback runs, so that listeners it adds for the next animation are not
    // raised for this one.
    const base::Event<> listeners = std::exchange(onAnimationEventFinished, {});
    base::RunOnce(_onAnimationFinished);
    listeners.Raise();
}

void GenericAnimation::MakeWay() {
    const auto finishStartsAnother = [this] {
        const int play = _playCount;
        if (currentAnimData) OnAnimationFinished();
        return play != _playCount;
    };
    // What a callback starts is finished in its turn, but only once: an animation may restart itself for ever.
    if (!finishStartsAnother()) return;
    // Say A is current and B is wanted. If finishing A starts C, C is finished too; if that starts
    // D, D is cancelled and B replaces its callbacks before they run.
    if (finishStartsAnother()) CancelCurrentAnimation();
}

AnimationPreset::AnimationData* GenericAnimation::FindAnimation(std::string_view type) const {
    const auto found = std::ranges::find(preset->animations, type, &AnimationPreset::AnimationData::type);
    if (found != preset->animations.end()) return &*found;
    base::LogError("{} has no animation '{}'", DebugName(), type);
    return nullptr;
}

void GenericAnimation::Begin(AnimationPreset::AnimationData& animation, float speed, float normalizedTime) {
    currentAnimData = &animation;
    animation.OnPlay();
    animator->setSpeed(speed);
    animator->Play(animation.sequenceName, engine::Animator::ALL_LAYERS, normalizedTime);
}

}  // namespace QAL
