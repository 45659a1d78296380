#pragma once

#include <vector>

#include "base/math/color.h"

namespace base {

/// A value over time. It holds its first and last value beyond its keys, and is 0 without any.
/// In data: a constant, or a list of `[time, value]` or `[time, value, inTangent, outTangent]` in order of time.
struct Curve {
    static void Describe(TypeBuilder<Curve>& type);

    struct Key {
        static void Describe(TypeBuilder<Key>& type);

        /// A tangent left at this value points straight at the neighbouring key.
        static constexpr float STRAIGHT = UNLIMITED;

        float time = 0;
        float value = 0;
        float inTangent = STRAIGHT;
        float outTangent = STRAIGHT;
    };

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    std::vector<Key> keys;
};

/// A colour over time, white without keys. In data: one colour, or a list of `[time, colour]` in order of time.
struct Gradient {
    static void Describe(TypeBuilder<Gradient>& type);

    struct Key {
        static void Describe(TypeBuilder<Key>& type);

        float time = 0;
        Color color;
    };

    Color Evaluate(float time) const;

    std::vector<Key> keys;
};

}  // namespace base
