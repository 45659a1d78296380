#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "base/text/culture.h"

// Every function here uses the invariant culture unless it is given `Culture::Current()`.
// What is not finite is written "NaN", "Infinity" or "-Infinity", and zero never has a sign.

namespace base {

/// The fewest digits that read back as the same value: "1.2", "250", "1E+15", "1E-05".
std::string ShortestText(double value, const Culture& culture = Culture::Invariant());
std::string ShortestText(float value, const Culture& culture = Culture::Invariant());

/// The general form: at most 15 significant digits for a double and 7 for a float, without trailing zeros.
std::string GeneralText(double value, const Culture& culture = Culture::Invariant());
std::string GeneralText(float value, const Culture& culture = Culture::Invariant());

/// Exactly `decimals` decimals, halves away from zero: "0.30". The formats "F2" and "0.00".
std::string FixedText(double value, int decimals, const Culture& culture = Culture::Invariant());
/// At most `decimals` decimals, without trailing zeros: "0.3", "2". The format "0.##" for two.
std::string TrimmedText(double value, int decimals, const Culture& culture = Culture::Invariant());

/// The same with digit grouping: "12,346". With no decimals, the format "n0".
std::string GroupedText(double value, int decimals = 0, const Culture& culture = Culture::Invariant());

/// The most of a currency that a player can hold, and more than anything costs: an amount past it, either way, is shown
/// as this. It keeps every amount's text within a label and within the range of a whole number.
inline constexpr double LARGEST_AMOUNT = 999'999'999'999;

/// An amount of a currency as the screens show it: itself within `LARGEST_AMOUNT` either way, that bound for one past
/// it or infinite, and 0 for what is not a number. Each screen rounds and writes it in its own way.
double ShownAmount(double amount);

/// A shown amount rounded down to a whole number: "1234" for 1234.9, "-2" for -1.5, "999999999999" for 1E+308, "0"
/// for NaN; never "-0".
std::string WholeAmountText(double amount);

/// "True" or "False".
std::string BoolText(bool value);

/// The nearest number with `decimals` decimals; a half goes to the even neighbour.
double RoundHalfToEven(double value, int decimals = 0);

namespace detail {

std::optional<int64_t> ReadSigned(std::string_view text);
std::optional<uint64_t> ReadUnsigned(std::string_view text);
std::optional<double> ReadReal(std::string_view text, const Culture& culture);
std::optional<bool> ReadBool(std::string_view text);

}  // namespace detail

/// Reads all of `text`, blanks around it aside, as a bool ("true" or "false" in any case), an integer (a sign and
/// digits: neither "12abc" nor "2.0") or a real number (groups of three and an exponent allowed). Nothing when it is
/// not one, or does not fit in `T`.
template <class T>
    requires std::is_arithmetic_v<T>
std::optional<T> TryParse(std::string_view text, const Culture& culture = Culture::Invariant()) {
    if constexpr (std::same_as<T, bool>) {
        return detail::ReadBool(text);
    } else if constexpr (std::floating_point<T>) {
        const auto value = detail::ReadReal(text, culture);
        if (!value || (std::isfinite(*value) && !std::isfinite(static_cast<T>(*value)))) return std::nullopt;
        return static_cast<T>(*value);
    } else if constexpr (std::is_signed_v<T>) {
        const auto value = detail::ReadSigned(text);
        return value && std::in_range<T>(*value) ? std::optional(static_cast<T>(*value)) : std::nullopt;
    } else {
        const auto value = detail::ReadUnsigned(text);
        return value && std::in_range<T>(*value) ? std::optional(static_cast<T>(*value)) : std::nullopt;
    }
}

/// Like `TryParse`, but throws `FormatError`.
template <class T>
T Parse(std::string_view text, const Culture& culture = Culture::Invariant()) {
    if (const auto value = TryParse<T>(text, culture)) return *value;
    constexpr std::string_view EXPECTED = std::same_as<T, bool>    ? "true or false"
                                          : std::floating_point<T> ? "a number"
                                                                   : "a whole number in range";
    throw FormatError("Expected {}, but found \"{}\"", EXPECTED, text);
}

}  // namespace base
