/*
 * Keeps one static clock: Advance adds each frame's capped and scaled time both to game time and
 * to a backlog, and each TakePhysicsStep call then takes one fixed step out of that backlog while
 * a whole one is left.
 */
#include "engine/scene/time.h"

#include "base/error.h"
#include "base/math/scalar.h"

namespace engine {

Time::Clock Time::_clock;
int Time::_holds = 0;

void Time::setTimeScale(float scale) {
    constexpr float FASTEST = 100;
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= 0 && scale <= FASTEST))
        throw base::Error("Expected a time scale from 0 to {}, not {}", FASTEST, scale);
    _clock.timeScale = scale;
}

void Time::setFixedDeltaTime(float seconds) {
    constexpr float SHORTEST = 1e-4f;
    if (!(seconds >= SHORTEST)) throw base::Error("Expected a physics step of {} s or more, not {}", SHORTEST, seconds);
    _clock.fixedDeltaTime = seconds;
}

float Time::physicsStepFraction() {
    return base::Clamp01(static_cast<float>(_clock.unsimulatedTime) / _clock.fixedDeltaTime);
}

void Time::Advance(double realSeconds) {
    constexpr float SMOOTHING = 0.2f;
    const double unscaled = std::min<double>(realSeconds, MAX_DELTA_TIME);
    // The cap comes before the scale: at a scale of 2, a stall of 0.5 s counts as 0.1 s and adds
    // 0.2 s of game time.
    const double scaled = _holds > 0 ? 0 : unscaled * _clock.timeScale;

    _clock.unscaledTime += unscaled;
    _clock.unscaledDeltaTime = static_cast<float>(unscaled);
    _clock.time += scaled;
    _clock.unsimulatedTime += scaled;
    _clock.deltaTime = static_cast<float>(scaled);
    // The first frame has nothing to average with, so it is taken whole.
    _clock.smoothDeltaTime =
        base::Lerp(_clock.smoothDeltaTime, _clock.deltaTime, _clock.frameCount > 0 ? SMOOTHING : 1);
    ++_clock.frameCount;
}

// With a backlog of 0.05 s and steps of 0.02 s this gives true twice and keeps 0.01 s. The call
// that gives false also ends the state in which deltaTime() reports the fixed step.
bool Time::TakePhysicsStep() {
    _clock.inPhysicsStep = _clock.unsimulatedTime >= _clock.fixedDeltaTime;
    if (_clock.inPhysicsStep) _clock.unsimulatedTime -= _clock.fixedDeltaTime;
    return _clock.inPhysicsStep;
}

}  // namespace engine
