#include "base/text/format.h"

#include <algorithm>

#include "base/text/number_text.h"
#include "base/text/strings.h"

namespace base {
namespace {

constexpr int DEFAULT_DECIMALS = 2;

/// Puts zeros after the sign until the whole part has `width` digits.
std::string PadWholePart(std::string number, size_t width, const Culture& culture) {
    const size_t start = number.starts_with('-') ? 1 : 0;
    const size_t length = std::min(number.find(culture.decimalSeparator), number.size()) - start;
    return number.insert(start, width > length ? width - length : 0, '0');
}

/// In a picture "0" is a digit, "#" a digit that may be left out, and "," asks for grouping.
std::string PictureText(double value, std::string_view picture, const Culture& culture) {
    const size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view whole = picture.substr(0, point);
    const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
    const int decimals = static_cast<int>(fraction.size());

    std::string text = (Contains(whole, ",") ? GroupedText : FixedText)(value, decimals, culture);
    for (auto spare = std::ranges::count(fraction, '#'); spare > 0 && text.ends_with('0'); --spare) text.pop_back();
    if (text.ends_with(culture.decimalSeparator)) text.pop_back();
    return PadWholePart(std::move(text), std::ranges::count(whole, '0'), culture);
}

template <class Number>
std::string NumberText(Number value, std::string_view format, const Culture& culture) {
    if (format.empty()) {
        if constexpr (std::integral<Number>) {
            return std::to_string(value);
        } else {
            return GeneralText(value, culture);
        }
    }
    const auto real = static_cast<double>(value);
    if (format.find_first_not_of("0#.,") == std::string_view::npos) return PictureText(real, format, culture);

    const auto count = TryParse<uint8_t>(format.substr(1));
    const std::string letter = count || format.size() == 1 ? ToUpper(format.substr(0, 1)) : "";
    if (letter == "F") return FixedText(real, count.value_or(DEFAULT_DECIMALS), culture);
    if (letter == "N") return GroupedText(real, count.value_or(DEFAULT_DECIMALS), culture);
    if (letter == "D" && std::integral<Number>) return PadWholePart(std::to_string(value), count.value_or(0), culture);
    throw FormatError("\"{}\" is not a format for the number {}", format, value);
}

/// `item` is what stands between the braces.
std::string ItemText(std::string_view item, std::span<const FormatArgument> arguments, const Culture& culture) {
    const size_t colon = item.find(':');
    const std::string_view format = colon == std::string_view::npos ? "" : item.substr(colon + 1);
    const auto index = TryParse<size_t>(item.substr(0, colon));
    if (!index || *index >= arguments.size()) {
        throw FormatError("{{{}}} names none of the {} values to format", item, arguments.size());
    }
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::same_as<T, std::string>) {
                return value;
            } else if constexpr (std::same_as<T, bool>) {
                return BoolText(value);
            } else {
                return NumberText(value, format, culture);
            }
        },
        arguments[*index].value);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments, const Culture& culture) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (pattern.substr(i + 1).starts_with(c)) {
            text += pattern[++i];
        } else {
            const size_t end = pattern.find('}', i);
            if (c == '}' || end == std::string_view::npos) throw FormatError("Unmatched brace in \"{}\"", pattern);
            text += ItemText(pattern.substr(i + 1, end - i - 1), arguments, culture);
            i = end;
        }
    }
    return text;
}

}  // namespace base
