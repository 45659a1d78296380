#include "base/text/culture.h"

#include <algorithm>

#include "base/text/strings.h"

namespace base {
namespace {

struct Conventions {
    std::string_view names;  ///< Languages, or languages with a region, separated by blanks.
    char decimalSeparator;
    std::string_view groupSeparator;
    std::string_view shortDate;
    std::string_view longDate;
    std::string_view longTime;
};

constexpr std::string_view NO_BREAK_SPACE = "\u00a0";
constexpr std::string_view DAY_FIRST = "dddd, d MMMM yyyy";
constexpr std::string_view MONTH_FIRST = "dddd, MMMM d, yyyy";
constexpr std::string_view CLOCK_12 = "h:mm:ss tt";
constexpr std::string_view CLOCK_24 = "HH:mm:ss";

// Our own table, so that saves read the same whichever locales the system has installed.
constexpr Conventions KNOWN[] = {
    {"en", '.', ",", "M/d/yyyy", MONTH_FIRST, CLOCK_12},
    {"en-AU en-NZ en-IN hi", '.', ",", "d/MM/yyyy", DAY_FIRST, CLOCK_12},
    {"en-CA", '.', ",", "yyyy-MM-dd", MONTH_FIRST, CLOCK_12},
    {"en-GB en-IE es-MX he th", '.', ",", "dd/MM/yyyy", DAY_FIRST, CLOCK_24},
    {"de da ro tr", ',', ".", "dd.MM.yyyy", DAY_FIRST, CLOCK_24},
    {"de-CH", '.', "\u2019", "dd.MM.yyyy", DAY_FIRST, CLOCK_24},
    {"el es id it pt vi", ',', ".", "dd/MM/yyyy", DAY_FIRST, CLOCK_24},
    {"fr pt-PT", ',', NO_BREAK_SPACE, "dd/MM/yyyy", DAY_FIRST, CLOCK_24},
    {"bg cs fi nb pl ru sk uk", ',', NO_BREAK_SPACE, "dd.MM.yyyy", DAY_FIRST, CLOCK_24},
    {"fr-CA hu sv", ',', NO_BREAK_SPACE, "yyyy-MM-dd", DAY_FIRST, CLOCK_24},
    {"nl", ',', ".", "d-M-yyyy", DAY_FIRST, CLOCK_24},
    {"ja ko zh", '.', ",", "yyyy/MM/dd", MONTH_FIRST, "H:mm:ss"},
};

const Conventions* FindConventions(const std::string& name) {
    for (const Conventions& conventions : KNOWN) {
        if (std::ranges::count(Split(conventions.names, ' '), name) > 0) return &conventions;
    }
    return nullptr;
}

bool IsCode(std::string_view text) {
    return (text.size() == 2 || text.size() == 3) &&
           std::ranges::all_of(ToLower(text), [](char c) { return c >= 'a' && c <= 'z'; });
}

Culture& CurrentCulture() {
    static Culture culture;
    return culture;
}

}  // namespace

std::string Culture::name() const { return region.empty() ? language : language + "-" + region; }

const Culture& Culture::Invariant() {
    static const Culture INVARIANT;
    return INVARIANT;
}

const Culture& Culture::Current() { return CurrentCulture(); }

void Culture::SetCurrent(Culture culture) { CurrentCulture() = std::move(culture); }

std::optional<Culture> Culture::Find(std::string_view name) {
    const auto codes = Split(name, '-');
    if (codes.size() > 2 || !std::ranges::all_of(codes, IsCode)) return std::nullopt;

    Culture culture{.language = ToLower(codes[0]), .region = codes.size() == 2 ? ToUpper(codes[1]) : ""};
    const Conventions* conventions = FindConventions(culture.name());
    if (!conventions) conventions = FindConventions(culture.language);
    if (conventions) {
        culture.decimalSeparator = conventions->decimalSeparator;
        culture.groupSeparator = conventions->groupSeparator;
        culture.shortDatePattern = conventions->shortDate;
        culture.longDatePattern = conventions->longDate;
        culture.longTimePattern = conventions->longTime;
    }
    return culture;
}

}  // namespace base
