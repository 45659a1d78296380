#pragma once

#include <array>
#include <string>
#include <string_view>

namespace QAL {

/// The shortest text without an exponent that reads back as `value`, with the device's decimal separator.
std::string NumberText(double value);

/// Big numbers as the player sees them: "$1.23k". Halves round to even, and a negative value takes no suffix.
class CurrencyUtil {
public:
    /// Each stands for a further factor of 1000.
    static constexpr std::array<std::string_view, 20> suffixes{"k",   "M",   "B",   "T",   "Qd",  "Qi", "Sx",
                                                               "Sp",  "Oc",  "No",  "Dc",  "Ud",  "Dd", "Td",
                                                               "Qud", "Qid", "Sxd", "Spd", "Ocd", "Nod"};

    static std::string Format(double value, int decimalPlaces, std::string_view symbol = "");
    /// `suffix` is written only below 1000, where there is none of the above.
    static std::string FormatNumber(double value, int decimalPlaces, std::string_view prefix, std::string_view suffix);
    /// Empty below 1000.
    static std::string_view GetSuffix(double value);
    /// 1 for anything that is not exactly a suffix.
    static double GetSuffixMultiplier(std::string_view suffix);
};

}  // namespace QAL
