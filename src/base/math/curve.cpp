/*
 * Evaluates keyed values over time, for numbers and for colours. Both kinds share one search for
 * the keys around a time and differ in how they blend between them: a cubic with tangents for
 * numbers, a straight blend for colours. The search is binary, so keys must be in order of time.
 */
#include "base/math/curve.h"

#include "base/reflection/type_builder.h"

namespace base {
namespace {

/// The value at `time`: that of the nearer end outside the keys, else `blend(before, after, fraction)`.
template <class Key, class Result, class Blend>
Result Sample(const std::vector<Key>& keys, float time, Result Key::*value, Blend blend) {
    if (keys.empty()) return Result{};
    // The first key strictly later than `time`. A time exactly on a key makes that key `before`,
    // so of several keys at one time the last one counts, and the two blended keys never share a
    // time.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().*value;
    if (after == keys.end()) return keys.back().*value;
    const Key& before = *std::prev(after);
    return blend(before, *after, InverseLerp(before.time, after->time, time));
}

// A cubic through both keys, written as the straight line plus a correction that vanishes at t = 0
// and t = 1. From (0, 0) to (1, 1) with flat tangents, both departures are -1, and t = 0.25 gives
// 0.25 + 0.1875 * (-0.75 + 0.25) = 0.156.
float Hermite(const Curve::Key& before, const Curve::Key& after, float t) {
    const float span = after.time - before.time;
    const float rise = after.value - before.value;
    // How far each tangent departs from the straight line, over the whole span.
    const float leaving = before.outTangent == Curve::Key::STRAIGHT ? 0 : before.outTangent * span - rise;
    // `STRAIGHT` is infinite, so it must be tested for before any arithmetic; multiplied by a zero
    // `t` it would give NaN.
    const float arriving = after.inTangent == Curve::Key::STRAIGHT ? 0 : after.inTangent * span - rise;
    return before.value + rise * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

}  // namespace

void Curve::Describe(TypeBuilder<Curve>& type) {
    type.Field("keys", &Curve::keys).FromText([](Curve& curve, std::string_view text) {
        float value = 0;
        TypeOf<float>().parse(&value, text);
        curve = Constant(value);
    });
}

void Curve::Key::Describe(TypeBuilder<Key>& type) {
    type.Field("time", &Key::time).Field("value", &Key::value);
    type.Field("inTangent", &Key::inTangent).Field("outTangent", &Key::outTangent);
}

// One key is enough, since `Sample` holds the end values on both sides of it.
Curve Curve::Constant(float value) { return {{{0, value}}}; }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Zero tangents make the curve level at both ends.
    return {{{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}}};
}

float Curve::Evaluate(float time) const { return Sample(keys, time, &Key::value, Hermite); }

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Field("keys", &Gradient::keys).FromText([](Gradient& gradient, std::string_view text) {
        gradient.keys = {{0, Color::FromHex(text)}};
    });
}

void Gradient::Key::Describe(TypeBuilder<Key>& type) { type.Field("time", &Key::time).Field("color", &Key::color); }

Color Gradient::Evaluate(float time) const {
    return Sample(keys, time, &Key::color,
                  [](const Key& before, const Key& after, float t) { return Lerp(before.color, after.color, t); });
}

}  // namespace base
