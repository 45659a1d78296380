#pragma once

#include "framework/core/singletons.h"
#include "framework/timing/pooled_schedule.h"

namespace QAL {

enum class TimeStep { LINEAR, SMOOTH };

/// The last arguments of every helper of `SimpleAnimation`: `{.onComplete = done, .timeStep = TimeStep::SMOOTH}`.
struct TweenOptions {
    base::Action<> onComplete;
    TimeStep timeStep = TimeStep::LINEAR;
    std::string tag;
};

/// Tweens on game time: a progress from 0 to 1, handed to an action in every frame. They stand still while the
/// application is paused or out of focus.
class SimpleAnimation : public SafeInstancedManagerBehaviour<SimpleAnimation> {
public:
    static constexpr int MAX_ANIMATIONS = 256;  ///< Made at the start; the pool grows beyond.
    static constexpr float DEFAULT_HEIGHT = 1.5f;

    using TimeStep = QAL::TimeStep;

    struct Animation : ScheduledRecord {
        /// Works at once, also on a tween of this frame. Neither action runs again.
        void Cancel() {
            isActive = false;
            isCancelled = true;
        }

        void OnDropped();

        float time = 0;
        float delay = 0;
        TimeStep timeStep = TimeStep::LINEAR;
        base::Action<float> onFrame;
        bool isActive = true;
        float dt = 0;  ///< The progress, before easing.
    };

    using Tween = base::Ref<Animation>;
    using Transform = base::Ref<engine::SceneObject>;

    /// A point of the world: a fixed one, or wherever an object is in each frame.
    class Target {
    public:
        Target(base::Vec3 point) : _point(point) {}
        Target(Transform object) : _object(object), _follows(true) {}
        Target(engine::SceneObject* object) : Target(Transform(object)) {}

        bool exists() const { return !_follows || _object; }
        base::Vec3 position() const { return _follows ? _object->position() : _point; }

    private:
        base::Vec3 _point;
        Transform _object;
        bool _follows = false;
    };

    /// `onFrame` gets 0 at once, also with a delay, and exactly 1 last, just before `onComplete`.
    static Tween Animate(float time, float delay, TimeStep timeStep, base::Action<float> onFrame = nullptr,
                         base::Action<> onComplete = nullptr, std::string tag = "");
    static Tween AnimateLinear(float time, float delay, base::Action<float> onFrame = nullptr,
                               base::Action<> onComplete = nullptr, std::string tag = "");
    static Tween AnimateLinear(float time, base::Action<float> onFrame = nullptr, base::Action<> onComplete = nullptr,
                               std::string tag = "");
    /// Misses the tweens that were started since the last tick.
    static void CancelAnimations(std::string_view tag);

    // Each helper starts from where `t` is now. Once `t` or a followed target is gone it moves nothing, but completes.

    static Tween AnimatePosition(float time, Transform t, Target to, TweenOptions options = {});
    static Tween AnimateLocalPosition(float time, Transform t, base::Vec3 to, TweenOptions options = {});
    static Tween AnimateRotation(float time, Transform t, base::Quat to, TweenOptions options = {});
    static Tween AnimateRotation(float time, Transform t, Transform to, TweenOptions options = {});
    static Tween AnimatePositionRotation(float time, Transform t, Target toPos, base::Quat toRot,
                                         TweenOptions options = {});
    static Tween AnimatePositionHeightCurve(float time, Transform t, Target to, float height = DEFAULT_HEIGHT,
                                            TweenOptions options = {});
    static Tween AnimateLocalPositionHeightCurve(float time, Transform t, base::Vec3 to, float height = DEFAULT_HEIGHT,
                                                 TweenOptions options = {});
    static Tween AnimatePositionRotationHeightCurve(float time, Transform t, Target toPos, base::Quat toRot,
                                                    float height = DEFAULT_HEIGHT, TweenOptions options = {});
    static Tween AnimateLocalPositionRotationHeightCurve(float time, Transform t, base::Vec3 toPos, base::Quat toRot,
                                                         float height = DEFAULT_HEIGHT, TweenOptions options = {});
    /// Grows from nothing to scale 1, whatever the scale was.
    static Tween AnimateLocalScaleTo1(float time, Transform t, TweenOptions options = {});
    static Tween AnimateLocalScaleTo0(float time, Transform t, TweenOptions options = {});

    int numAnimations() const { return static_cast<int>(animations.active().size()); }

    void OnPauseChanged(bool isPaused) override { paused = isPaused; }
    void OnFocusChanged(bool focused) override { paused = !focused; }

private:
    void OnCreate() override { animations.Reserve(MAX_ANIMATIONS); }
    void Tick() override;

    PooledSchedule<Animation> animations;
    bool paused = false;
};

}  // namespace QAL
