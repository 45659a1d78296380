/*
 * Wrapping, angle, easing and rounding helpers for single numbers; the angle functions build on
 * `Repeat`.
 */
#include "base/math/scalar.h"

#include "base/math/vector.h"

namespace base {

float Repeat(float value, float length) {
    // Rounding down wraps negatives upward: -30 in 360 gives -30 + 360 = 330. The clamp catches
    // rounding just outside the range.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20, the short way.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return target > current ? current + maxDelta : current - maxDelta;
}

bool Approximately(float a, float b) {
    constexpr float TOLERANCE = 1e-6f;
    return std::abs(a - b) <= TOLERANCE * std::max(std::abs(a), std::abs(b)) + std::numeric_limits<float>::min();
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Runs the vector version along the x axis, so both share one formula.
    Vec3 alongX = RIGHT * velocity;
    const Vec3 next = SmoothDamp(RIGHT * current, RIGHT * target, alongX, smoothTime, deltaTime, maxSpeed);
    velocity = alongX.x;
    return next.x;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting a double beyond the range of `int` is undefined, so it is clamped first. NaN would
    // pass through the clamp and needs its own test.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

}  // namespace base
