#include "base/text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "base/text/strings.h"

namespace base {
namespace {

constexpr int DOUBLE_DIGITS = 15;
constexpr int FLOAT_DIGITS = 7;
constexpr int LOWEST_PLAIN_EXPONENT = -4;
constexpr int GROUP_SIZE = 3;
constexpr std::string_view DIGITS = "0123456789";

/// A finite number as d.ddd times ten to the `exponent`. Zero has no digits.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    int exponent = 0;

    int length() const { return static_cast<int>(digits.size()); }

    char DigitAt(int power) const {
        const int index = exponent - power;
        return index >= 0 && index < length() ? digits[index] : '0';
    }

    /// Halves go away from zero.
    void RoundTo(int decimals) {
        const bool goesUp = DigitAt(-decimals - 1) >= '5';
        digits.resize(std::clamp(exponent + 1 + decimals, 0, length()));
        if (!goesUp) return;
        while (digits.ends_with('9')) digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++exponent;
        } else {
            ++digits.back();
        }
    }
};

/// With a `precision`, that many digits after the first; without one, the fewest that read back.
template <class Real>
Decimal ToDecimal(Real value, std::same_as<int> auto... precision) {
    if (value == 0) return {};
    std::array<char, 32> buffer{};
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific, precision...).ptr;
    const std::string_view text(buffer.data(), end);
    const size_t mark = text.find('e');
    return {.isNegative = value < 0,
            .digits = std::string(Trim(Replace(text.substr(0, mark), ".", ""), "0")),
            .exponent = Parse<int>(text.substr(mark + 1))};
}

std::string NonFiniteText(double value) { return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"; }

std::string PlainText(const Decimal& number, int decimals, char point, std::string_view groupSeparator = "") {
    std::string text = number.isNegative && !number.digits.empty() ? "-" : "";
    for (int power = std::max(number.exponent, 0); power >= -decimals; --power) {
        if (power == -1) text += point;
        text += number.DigitAt(power);
        if (power > 0 && power % GROUP_SIZE == 0) text += groupSeparator;
    }
    return text;
}

std::string PlainOrScientificText(Decimal number, int precision, char point) {
    if (number.exponent >= LOWEST_PLAIN_EXPONENT && number.exponent < std::max(precision, number.length())) {
        return PlainText(number, std::max(number.length() - 1 - number.exponent, 0), point);
    }
    const int exponent = std::exchange(number.exponent, 0);
    return fmt::format("{}E{:+03}", PlainText(number, number.length() - 1, point), exponent);
}

std::string RoundedText(double value, int decimals, char point, std::string_view groupSeparator) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    decimals = std::max(decimals, 0);
    Decimal number = ToDecimal(value);
    number.RoundTo(decimals);
    return PlainText(number, decimals, point, groupSeparator);
}

size_t CountLeadingDigits(std::string_view text) { return std::min(text.find_first_not_of(DIGITS), text.size()); }

/// The trimmed text without a plus sign, which `from_chars` does not take.
std::string_view Bare(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class Number>
std::optional<Number> ReadAll(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string ShortestText(double value, const Culture& culture) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return PlainOrScientificText(ToDecimal(value), DOUBLE_DIGITS, culture.decimalSeparator);
}

std::string ShortestText(float value, const Culture& culture) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return PlainOrScientificText(ToDecimal(value), FLOAT_DIGITS, culture.decimalSeparator);
}

std::string GeneralText(double value, const Culture& culture) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return PlainOrScientificText(ToDecimal(value, DOUBLE_DIGITS - 1), DOUBLE_DIGITS, culture.decimalSeparator);
}

std::string GeneralText(float value, const Culture& culture) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    return PlainOrScientificText(ToDecimal(value, FLOAT_DIGITS - 1), FLOAT_DIGITS, culture.decimalSeparator);
}

std::string FixedText(double value, int decimals, const Culture& culture) {
    return RoundedText(value, decimals, culture.decimalSeparator, "");
}

std::string TrimmedText(double value, int decimals, const Culture& culture) {
    std::string text = FixedText(value, decimals, culture);
    if (!std::isfinite(value) || text.find(culture.decimalSeparator) == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == culture.decimalSeparator) text.pop_back();
    return text;
}

std::string GroupedText(double value, int decimals, const Culture& culture) {
    return RoundedText(value, decimals, culture.decimalSeparator, culture.groupSeparator);
}

double ShownAmount(double amount) {
    return std::isnan(amount) ? 0 : std::clamp(amount, -LARGEST_AMOUNT, LARGEST_AMOUNT);
}

std::string WholeAmountText(double amount) {
    return fmt::format("{}", static_cast<int64_t>(std::floor(ShownAmount(amount))));
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

double RoundHalfToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::isfinite(value * scale) ? std::nearbyint(value * scale) / scale : value;
}

namespace detail {

std::optional<int64_t> ReadSigned(std::string_view text) { return ReadAll<int64_t>(Bare(text)); }

std::optional<uint64_t> ReadUnsigned(std::string_view text) { return ReadAll<uint64_t>(Bare(text)); }

std::optional<double> ReadReal(std::string_view text, const Culture& culture) {
    text = Bare(text);
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return INFINITE;
    if (text == "-Infinity") return -INFINITE;

    std::string plain;
    const auto take = [&](size_t count) {
        plain += text.substr(0, count);
        text.remove_prefix(count);
    };
    if (text.starts_with('-')) take(1);
    const size_t leading = CountLeadingDigits(text);
    take(leading);
    // Only whole groups count, so that another culture's "1.5" is refused and not read as 15.
    while (leading > 0 && text.starts_with(culture.groupSeparator)) {
        text.remove_prefix(culture.groupSeparator.size());
        if (CountLeadingDigits(text) != GROUP_SIZE) return std::nullopt;
        take(GROUP_SIZE);
    }
    if (text.starts_with(culture.decimalSeparator)) {
        plain += '.';
        text.remove_prefix(1);
    }
    if (text.find_first_not_of("0123456789eE+-") != std::string_view::npos) return std::nullopt;
    return ReadAll<double>(plain.append(text));
}

std::optional<bool> ReadBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

}  // namespace detail
}  // namespace base
