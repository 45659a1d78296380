/*
 * Writes amounts as short text: the size picks a suffix, and the value is divided by that suffix's
 * power of 1000, rounded and written without an exponent.
 */
#include "gameplay/economy/currency_util.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text/number_text.h"

namespace QAL {

std::string NumberText(double value) {
    if (!std::isfinite(value) || value == 0) return base::ShortestText(value);
    std::array<char, 400> digits{};  // Enough for the longest double.
    std::string text(digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr);
    // std::to_chars writes '.' whatever the locale, so the separator is swapped in afterwards.
    std::ranges::replace(text, '.', base::Culture::Current().decimalSeparator);
    return text;
}

std::string CurrencyUtil::Format(double value, int decimalPlaces, std::string_view symbol) {
    return FormatNumber(value, decimalPlaces, symbol, "");
}

std::string CurrencyUtil::FormatNumber(double value, int decimalPlaces, std::string_view prefix,
                                       std::string_view suffix) {
    const std::string_view magnitude = GetSuffix(value);
    const double scale = std::pow(10.0, decimalPlaces);
    // Shifting by `scale` lets nearbyint round at the wanted decimal. With 2 places, 1234567
    // becomes 123.4567 under "M", rounds to 123 and ends as 1.23.
    const double number = std::nearbyint(value * scale / GetSuffixMultiplier(magnitude)) / scale;
    return fmt::format("{}{}{}", prefix, NumberText(number), magnitude.empty() ? suffix : magnitude);
}

std::string_view CurrencyUtil::GetSuffix(double value) {
    // Searches from the largest suffix down, so the first quotient of at least 1 belongs to the
    // largest that fits.
    const auto found = std::find_if(suffixes.rbegin(), suffixes.rend(),
                                    [&](std::string_view suffix) { return value / GetSuffixMultiplier(suffix) >= 1; });
    return found == suffixes.rend() ? "" : *found;
}

double CurrencyUtil::GetSuffixMultiplier(std::string_view suffix) {
    const auto* const found = std::ranges::find(suffixes, suffix);
    // "k" at index 0 gives 1000, and "M" at index 1 gives 1000000.
    return found == suffixes.end() ? 1 : std::pow(1000.0, found - suffixes.begin() + 1);
}

}  // namespace QAL
