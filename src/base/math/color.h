#pragma once

#include <string_view>

#include "base/math/vector.h"
#include "base/object.h"

namespace base {

/// Components from 0 to 1, in sRGB, with straight alpha. In data: "#rrggbb", "#rrggbbaa" or a list of components.
struct Color {
    static void Describe(TypeBuilder<Color>& type);

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa"; throws `FormatError` for anything else.
    static Color FromHex(std::string_view text);

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace base
