/*
 * Describes a colour's fields for reflection and reads it from hexadecimal text.
 */
#include "base/math/color.h"

#include <charconv>

#include "base/reflection/type_builder.h"

namespace base {

void Color::Describe(TypeBuilder<Color>& type) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
    type.FromText([](Color& color, std::string_view text) { color = FromHex(text); });
}

Color Color::FromHex(std::string_view text) {
    std::string digits(text.starts_with('#') ? text.substr(1) : "");
    // Short forms grow in steps: "f80" becomes "ff8800", then "ff8800ff" with full alpha. Without
    // a leading '#', `digits` is empty and fails the length check.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";

    uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // `from_chars` stops at the first character that is no hex digit, so the end must be reached
    // too.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        throw FormatError("expected a colour such as \"#ff8800\", not '{}'", text);
    }
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xffU) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace base
