#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace base {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEG_TO_RAD = PI / 180;
constexpr float RAD_TO_DEG = 180 / PI;
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, defined for any bounds: `min` wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Works on numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is held between 0 and 1.
template <class T>
    requires(!std::is_arithmetic_v<T>)
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between `from` (0) and `to` (1), held in that range.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Like `Lerp`, easing in and out.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Wraps `value` into the range from 0 to `length`.
float Repeat(float value, float length);
/// Goes from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
bool Approximately(float a, float b);
/// Eases toward `target` like a critically damped spring that takes about `smoothTime` seconds. Never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = UNLIMITED);

/// Drops the fraction. Values beyond the range of `int` give its limits, and NaN gives 0.
int TruncateToInt(double value);
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

}  // namespace base
