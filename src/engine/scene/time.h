#pragma once

#include <cstdint>

namespace engine {

/// The frame clock, in seconds. It moves only between frames, by what `Engine::Step` is given, so a run can be
/// replayed.
class Time {
public:
    /// The longest step that game time takes. After a stall the game slows down instead of catching up.
    static constexpr float MAX_DELTA_TIME = 0.1f;
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;

    /// Game time: scaled, held while paused, and exactly 0 in the first frame.
    static float time() { return static_cast<float>(_clock.time); }
    static double timeAsDouble() { return _clock.time; }
    /// Game time since the last frame; within a physics step, that step.
    static float deltaTime() { return _clock.inPhysicsStep ? _clock.fixedDeltaTime : _clock.deltaTime; }
    /// `deltaTime` averaged over the last few frames.
    static float smoothDeltaTime() { return _clock.smoothDeltaTime; }

    /// Like game time, but not scaled.
    static float unscaledTime() { return static_cast<float>(_clock.unscaledTime); }
    static float unscaledDeltaTime() { return _clock.unscaledDeltaTime; }

    /// Real time since start-up. It runs on through stalls and pauses.
    static float realtimeSinceStartup() { return static_cast<float>(_clock.realTime); }
    static double realtimeAsDouble() { return _clock.realTime; }

    static float timeScale() { return _clock.timeScale; }
    static void setTimeScale(float scale);

    static float fixedDeltaTime() { return _clock.fixedDeltaTime; }
    static void setFixedDeltaTime(float seconds);
    /// How far this frame lies between the last physics step (0) and the next (1).
    static float physicsStepFraction();

    /// The number of the current frame; the first is 0.
    static int64_t frameCount() { return _clock.frameCount; }

    /// Keeps game time still for as long as it lives, whatever the time scale is: under a full-screen overlay, say.
    class Hold {
    public:
        Hold() { ++_holds; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { --_holds; }
    };

private:
    friend class Engine;

    struct Clock {
        double time = 0;
        double unscaledTime = 0;
        double realTime = 0;
        double unsimulatedTime = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float smoothDeltaTime = 0;
        float timeScale = 1;
        float fixedDeltaTime = DEFAULT_FIXED_DELTA_TIME;
        int64_t frameCount = 0;
        bool inPhysicsStep = false;
    };

    static void Advance(double realSeconds);
    static bool TakePhysicsStep();

    static Clock _clock;
    static int _holds;
};

}  // namespace engine
