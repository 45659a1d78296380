/*
 * Derives every kind of random value from one shared 64-bit generator, which starts from the
 * system's entropy until `Seed` is called. Each call advances that generator, so a seed repeats a
 * run only if the calls come in the same order.
 */
#include "base/random.h"

#include <random>

#include <fmt/core.h>

namespace base {
namespace {

// The generator's output is fixed by the standard, but that of its distributions is not, so the ranges are ours.
std::mt19937_64 generator{std::random_device{}()};

template <class Vector>
Vector InsideUnitBall() {
    // Draws points in the enclosing cube until one falls inside the ball, which keeps the density
    // even. The number of draws therefore varies.
    while (true) {
        Vector point;
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Random::Range(-1.0f, 1.0f);
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace

void Random::Seed(uint64_t seed) { generator.seed(seed); }

float Random::Value() {
    constexpr unsigned BITS = std::numeric_limits<float>::digits;
    // Keeps the top 24 bits, as many as a float holds exactly. The largest result is (2^24 - 1) /
    // 2^24, so rounding never reaches 1.
    return static_cast<float>(generator() >> (64 - BITS)) / (1U << BITS);
}

int Random::Range(int min, int max) {
    // Taken in 64 bits, since the distance between two ints can exceed an int.
    const int64_t span = int64_t{max} - min;
    if (span == 0) return min;
    const auto offset = static_cast<int64_t>(generator() % static_cast<uint64_t>(std::abs(span)));
    // A `max` below `min` counts downwards: `Range(5, 2)` has span -3 and gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

Vec3 Random::InsideUnitSphere() { return InsideUnitBall<Vec3>(); }

Vec3 Random::OnUnitSphere() {
    // Equal slices of a sphere's height have equal surface area, so an even height and angle give
    // an even spread.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat Random::Rotation() {
    const Vec4 axes = glm::normalize(InsideUnitBall<Vec4>());
    // The quaternion's constructor takes `w` first.
    return {axes.w, axes.x, axes.y, axes.z};
}

std::string Random::Guid() {
    const uint64_t high = generator();
    const uint64_t low = generator();
    std::string text = fmt::format("{:016x}{:016x}", high, low);
    text[12] = '4';               // The version: random.
    text[16] = "89ab"[low & 3U];  // The variant.
    // Each position counts the dashes already inserted: 12 + 1 = 13, 16 + 2 = 18, 20 + 3 = 23.
    for (const size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
    return text;
}

}  // namespace base
