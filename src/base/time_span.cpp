/*
 * Converts between ticks, floating-point counts of a unit and the constant text form; sums and
 * conversions that would pass either end of the range stop there. Reading adds up unsigned fields,
 * each under its own limit, and applies the sign last; writing takes the sign off first.
 */
#include "base/time_span.h"

#include <cmath>
#include <limits>

#include "base/text/number_text.h"
#include "base/text/strings.h"

namespace base {
namespace {

constexpr int64_t LONGEST = std::numeric_limits<int64_t>::max();
constexpr size_t FRACTION_DIGITS = 7;

TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
    const double ticks = count * static_cast<double>(ticksPerUnit);
    if (std::isnan(ticks)) return {};
    // As a double, LONGEST rounds up to 2^63, which no int64_t holds, so the equal case must stop
    // here too, before `llround`.
    if (std::abs(ticks) >= static_cast<double>(LONGEST)) return TimeSpan(ticks > 0 ? LONGEST : -LONGEST);
    return TimeSpan(std::llround(ticks));
}

/// Removes `separator` and what follows it from `text`, and gives the latter.
std::optional<std::string> CutOff(std::string& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string::npos) return std::nullopt;
    std::string tail = text.substr(at + 1);
    text.resize(at);
    return tail;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TICKS_PER_SECOND); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TICKS_PER_MINUTE); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TICKS_PER_HOUR); }
TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TICKS_PER_DAY); }

std::string TimeSpan::ToString() const {
    // Even the lowest count negates to a positive one, so this recurses once at most.
    if (_ticks < 0) return "-" + (-*this).ToString();
    std::string text = days() > 0 ? fmt::format("{}.", days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", hours(), minutes(), seconds());
    if (const int64_t fraction = _ticks % TICKS_PER_SECOND) text += fmt::format(".{:07}", fraction);
    return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    text = Trim(text);
    const bool isNegative = text.starts_with('-');
    if (isNegative) text.remove_prefix(1);
    auto fields = Split(text, ':');
    if (fields.size() > 3) return std::nullopt;

    TimeSpan sum;
    bool isValid = true;
    const auto add = [&](std::string_view digits, int64_t limit, int64_t ticksPerUnit) {
        const auto count = base::TryParse<uint32_t>(digits);
        isValid = isValid && count && *count < limit;
        if (isValid) sum = sum + TimeSpan(*count * ticksPerUnit);
    };

    // With "1.02:03", `fields[0]` keeps the day "1" and `hours` becomes "02"; with "02:03" the
    // whole field is the hours.
    const auto hours = fields.size() > 1 ? CutOff(fields[0], '.') : std::nullopt;
    // The limit lets in 10675199 days, the most whole ones that fit; hours that go past the end
    // are stopped by `operator+`.
    if (hours || fields.size() == 1) add(fields[0], LONGEST / TICKS_PER_DAY + 1, TICKS_PER_DAY);
    if (fields.size() > 1) {
        add(hours.value_or(fields[0]), 24, TICKS_PER_HOUR);
        add(fields[1], 60, TICKS_PER_MINUTE);
    }
    if (fields.size() > 2) {
        if (const auto fraction = CutOff(fields[2], '.')) {
            isValid = isValid && fraction->size() <= FRACTION_DIGITS;
            // Zeros on the right turn the digits into ticks: "5" becomes 5000000, half a second.
            add(fmt::format("{:0<{}}", *fraction, FRACTION_DIGITS), TICKS_PER_SECOND, 1);
        }
        add(fields[2], 60, TICKS_PER_SECOND);
    }
    if (!isValid) return std::nullopt;
    return isNegative ? -sum : sum;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum overflows only when both signs agree, so the sign of one tells which end was passed.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) sum = _ticks > 0 ? LONGEST : -LONGEST;
    return TimeSpan(sum);
}

// The lowest int64_t has no positive counterpart.
TimeSpan TimeSpan::operator-() const { return TimeSpan(_ticks < -LONGEST ? LONGEST : -_ticks); }

}  // namespace base
