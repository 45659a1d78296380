#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/enum_names.h"
#include "base/text/culture.h"

namespace base {

/// One value for `Format`: text, a bool, a number, an enumerator, or anything with `ToString()`.
struct FormatArgument {
    template <class T>
    FormatArgument(const T& argument) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double>) {
            value = argument;
        } else if constexpr (std::same_as<T, char>) {
            value = std::string(1, argument);
        } else if constexpr (std::signed_integral<T>) {
            value = int64_t{argument};
        } else if constexpr (std::unsigned_integral<T>) {
            value = uint64_t{argument};
        } else if constexpr (ScopedEnum<T>) {
            value = EnumName(argument);
        } else if constexpr (requires { argument.ToString(); }) {
            value = argument.ToString();
        } else {
            value = std::string(argument);
        }
    }

    std::variant<std::string, bool, int64_t, uint64_t, float, double> value;
};

/// `Format` for a list that is made at run time, or for another culture than the device's.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments,
                       const Culture& culture = Culture::Current());

/// Fills a pattern that may come from data, in the device's culture: `Format("{0} of {1:n0}, {0}!", 3, 1200.0)`.
/// A number takes the formats "D2" (at least two digits), "F1", "n0" and pictures such as "00" or "0.0#"; without one
/// it has its general form. "{{" and "}}" are braces. Throws `FormatError` for a malformed pattern or a missing value.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

}  // namespace base
