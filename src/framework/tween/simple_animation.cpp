/*
 * Advances tweens once a frame and builds the helpers that move, turn and scale objects on top of
 * them. A helper reads the pose it starts from, where it needs one, and gives Drive a function
 * that sets the pose for a progress; Drive guards it against a vanished object and passes it to
 * Animate, which schedules the record. Positions go through OnArc, so a straight move is an arc of
 * height 0. Poses are set from start, end and progress in each frame, which overwrites what other
 * code did to the same property meanwhile.
 */
#include "framework/tween/simple_animation.h"

#include "engine/scene/time.h"

namespace QAL {
namespace {

using base::Quat;
using base::Vec3;
using Tween = SimpleAnimation::Tween;

/// Gives true when the tween has ended.
bool Advance(SimpleAnimation::Animation& tween) {
    const float frameTime = engine::Time::deltaTime();
    // The frame that uses up the delay does not advance the tween, and any excess is dropped. With
    // a delay of 0.1 and frames of 0.04, three frames wait and the fourth makes the first
    // progress.
    if (tween.delay > 0) {
        tween.delay -= frameTime;
        return false;
    }
    // This comes after the delay, so a tween cancelled while waiting keeps its record until the
    // delay has run out.
    if (tween.isCancelled) return true;

    // A time of 0 or less ends the tween in this step, without a division. Otherwise the clamp
    // makes the last value exactly 1, which the comparison below relies on: a time of 0.5 with
    // frames of 0.2 gives 0.4, 0.8 and 1.
    tween.dt = tween.time > 0 ? base::Clamp01(tween.dt + frameTime / tween.time) : 1;
    // Easing changes only the value handed out. The stored progress stays linear, because the next
    // frame adds to it.
    if (tween.onFrame) tween.onFrame(tween.timeStep == TimeStep::SMOOTH ? base::SmoothStep(0, 1, tween.dt) : tween.dt);
    if (tween.dt != 1) return false;
    if (tween.onComplete) tween.onComplete();
    return true;
}

/// Starts a tween that calls `pose(object, progress)` for as long as the object exists.
template <class Pose>
Tween Drive(float time, SimpleAnimation::Transform t, TweenOptions options, Pose pose) {
    // The reference is tested in every frame, since the object may be destroyed while the tween
    // runs on.
    const auto onFrame = [t, pose](float v) {
        if (t) pose(*t, v);
    };
    return SimpleAnimation::Animate(time, 0, options.timeStep, onFrame, std::move(options.onComplete),
                                    std::move(options.tag));
}

// The sine is 0 at both ends and 1 halfway, so the height adds nothing at the start or the end.
// From level 0 to level 2 with a height of 1.5, the midpoint lies at 1 + 1.5 = 2.5.
Vec3 OnArc(Vec3 from, Vec3 to, float height, float v) {
    return base::Lerp(from, to, v) + base::UP * std::sin(base::PI * v) * height;
}

}  // namespace

void SimpleAnimation::Animation::OnDropped() {
    // Frees what the action captured, which would otherwise stay alive in the pool until the
    // record is taken again.
    onFrame = nullptr;
    isActive = false;
}

Tween SimpleAnimation::Animate(float time, float delay, TimeStep timeStep, base::Action<float> onFrame,
                               base::Action<> onComplete, std::string tag) {
    // The start pose is set within this call, so an object that grows to scale 1 is not seen at
    // its old size first. It also comes before a record is taken, so an exception here leaves none
    // behind.
    if (onFrame) onFrame(0);
    PooledSchedule<Animation>& animations = instance()->animations;
    Animation& tween = animations.Take(std::move(tag), std::move(onComplete));
    tween.time = time;
    tween.delay = delay;
    tween.timeStep = timeStep;
    tween.onFrame = std::move(onFrame);
    return animations.Add(tween);
}

Tween SimpleAnimation::AnimateLinear(float time, float delay, base::Action<float> onFrame, base::Action<> onComplete,
                                     std::string tag) {
    return Animate(time, delay, TimeStep::LINEAR, std::move(onFrame), std::move(onComplete), std::move(tag));
}

Tween SimpleAnimation::AnimateLinear(float time, base::Action<float> onFrame, base::Action<> onComplete,
                                     std::string tag) {
    return AnimateLinear(time, 0.0f, std::move(onFrame), std::move(onComplete), std::move(tag));
}

void SimpleAnimation::CancelAnimations(std::string_view tag) { instance()->animations.CancelTagged(tag); }

void SimpleAnimation::Tick() {
    // While paused, no record is visited: new tweens do not join the active list, and cancelled
    // ones stay in it until the first tick afterwards.
    if (!paused) animations.Tick("a tween", Advance);
}

Tween SimpleAnimation::AnimatePosition(float time, Transform t, Target to, TweenOptions options) {
    return AnimatePositionHeightCurve(time, t, to, 0, std::move(options));
}

Tween SimpleAnimation::AnimateLocalPosition(float time, Transform t, Vec3 to, TweenOptions options) {
    return AnimateLocalPositionHeightCurve(time, t, to, 0, std::move(options));
}

Tween SimpleAnimation::AnimateRotation(float time, Transform t, Quat to, TweenOptions options) {
    // The start is read once, here, so `t` has to exist at the call; only later frames check for
    // it. The same holds for the other helpers that read a starting pose.
    return Drive(time, t, std::move(options), [to, from = t->rotation()](engine::SceneObject& object, float v) {
        object.setRotation(base::Slerp(from, to, v));
    });
}

Tween SimpleAnimation::AnimateRotation(float time, Transform t, Transform to, TweenOptions options) {
    return Drive(time, t, std::move(options), [to, from = t->rotation()](engine::SceneObject& object, float v) {
        // The goal is read anew in each frame, so the turn ends on the rotation that `to` has
        // then. If `to` goes, the object keeps its last rotation.
        if (to) object.setRotation(base::Slerp(from, to->rotation(), v));
    });
}

Tween SimpleAnimation::AnimatePositionRotation(float time, Transform t, Target toPos, Quat toRot,
                                               TweenOptions options) {
    return AnimatePositionRotationHeightCurve(time, t, toPos, toRot, 0, std::move(options));
}

Tween SimpleAnimation::AnimatePositionHeightCurve(float time, Transform t, Target to, float height,
                                                  TweenOptions options) {
    return Drive(time, t, std::move(options), [=, from = t->position()](engine::SceneObject& object, float v) {
        // Only the end follows the target. With a start at 0 and a height of 0, a target at 10
        // gives 5 at half progress; if it then moves to 20, three quarters give 15.
        if (to.exists()) object.setPosition(OnArc(from, to.position(), height, v));
    });
}

Tween SimpleAnimation::AnimateLocalPositionHeightCurve(float time, Transform t, Vec3 to, float height,
                                                       TweenOptions options) {
    // Here the arc rises along the parent's up direction, because the result is a local position.
    return Drive(time, t, std::move(options), [=, from = t->localPosition()](engine::SceneObject& object, float v) {
        object.setLocalPosition(OnArc(from, to, height, v));
    });
}

Tween SimpleAnimation::AnimatePositionRotationHeightCurve(float time, Transform t, Target toPos, Quat toRot,
                                                          float height, TweenOptions options) {
    const Vec3 fromPos = t->position();
    const Quat fromRot = t->rotation();
    return Drive(time, t, std::move(options), [=](engine::SceneObject& object, float v) {
        // Without its target the object also stops turning, although the final rotation is a fixed
        // value.
        if (!toPos.exists()) return;
        object.SetPositionAndRotation(OnArc(fromPos, toPos.position(), height, v), base::Slerp(fromRot, toRot, v));
    });
}

Tween SimpleAnimation::AnimateLocalPositionRotationHeightCurve(float time, Transform t, Vec3 toPos, Quat toRot,
                                                               float height, TweenOptions options) {
    // Both values are local, matching the setters below, so the object still moves along with its
    // parent during the tween.
    const Vec3 fromPos = t->localPosition();
    const Quat fromRot = t->localRotation();
    return Drive(time, t, std::move(options), [=](engine::SceneObject& object, float v) {
        object.setLocalPosition(OnArc(fromPos, toPos, height, v));
        object.setLocalRotation(base::Slerp(fromRot, toRot, v));
    });
}

Tween SimpleAnimation::AnimateLocalScaleTo1(float time, Transform t, TweenOptions options) {
    return Drive(time, t, std::move(options),
                 [](engine::SceneObject& object, float v) { object.setLocalScale(Vec3(v)); });
}

Tween SimpleAnimation::AnimateLocalScaleTo0(float time, Transform t, TweenOptions options) {
    return Drive(time, t, std::move(options), [from = t->localScale()](engine::SceneObject& object, float v) {
        // Scaling the saved start keeps the proportions and does not compound from frame to frame:
        // (2, 1, 1) is (1.5, 0.75, 0.75) at a progress of 0.25.
        object.setLocalScale(from * (1 - v));
    });
}

}  // namespace QAL
