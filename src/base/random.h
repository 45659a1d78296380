#pragma once

#include <cstdint>
#include <string>

#include "base/math/vector.h"

namespace base {

/// The game's one source of random numbers: the same seed gives the same run. Main thread only.
class Random {
public:
    static void Seed(uint64_t seed);

    /// From 0 up to, but without, 1.
    static float Value();
    /// From `min` up to, but without, `max`; `min` when they are equal.
    static int Range(int min, int max);
    static float Range(float min, float max);
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    static Quat Rotation();
    /// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12. Not for secrets.
    static std::string Guid();
};

}  // namespace base
