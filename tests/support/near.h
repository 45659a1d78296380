#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "base/math/vector.h"

namespace glm {

template <length_t Size>
void PrintTo(const vec<Size, float>& vector, std::ostream* out) {
    for (length_t axis = 0; axis < Size; ++axis) *out << (axis == 0 ? "(" : ", ") << vector[axis];
    *out << ")";
}

}  // namespace glm

namespace test {

MATCHER_P2(Near, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

/// Matches a vector that differs from `expected` by rounding only.
template <class Vector>
auto Near(Vector expected) {
    return Near(expected, 1e-3f);
}

}  // namespace test
