/*
 * Converts between ticks, calendar fields, text and local time, and keeps the clock that the game
 * reads. Writing and reading share TakeToken, which cuts a pattern into tokens: Format turns each
 * one into text through FieldText, while Scanner::Match uses it to fill a Fields.
 * Fields::ToDateTime is the gate where separate numbers are checked, and FromTicks clamps the
 * result into range. UtcNow combines the system's clock with the state in wallClock, which
 * WallClock changes under the same mutex.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>

#include "base/text/number_text.h"
#include "base/text/strings.h"

namespace base {
namespace {

namespace chrono = std::chrono;

constexpr int64_t DAYS_BEFORE_1970 = 719'162;
constexpr int64_t DAYS_BEFORE_10000 = 3'652'059;
constexpr int64_t UNIX_EPOCH_TICKS = DAYS_BEFORE_1970 * TimeSpan::TICKS_PER_DAY;
constexpr int64_t MAX_TICKS = DAYS_BEFORE_10000 * TimeSpan::TICKS_PER_DAY - 1;
constexpr size_t FRACTION_DIGITS = 7;

constexpr std::string_view MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view DAY_NAMES[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

/// The local servers read the clock from their own threads.
struct ClockState {
    std::mutex mutex;
    // While set, this replaces the system's clock; the shift is added in either case.
    std::optional<DateTime> fixed;
    TimeSpan shift;
} wallClock;

// Ticks are never negative, so the division rounds down to whole days: tick 0 gives day -719162
// counted from 1970, which is January 1 of year 1.
chrono::year_month_day CalendarDay(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_1970));
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t moment = utc.unixSeconds();
    std::tm local{};
    // tm_gmtoff is in seconds east of UTC with daylight saving included; a failed conversion
    // counts as an offset of zero.
    return localtime_r(&moment, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND) : TimeSpan();
}

/// A date and time that has not been checked yet.
struct Fields {
    // A field that the text leaves out keeps its default, so a time alone falls on January 1 of
    // year 1, and a date alone on midnight.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, fractionTicks = 0;

    std::optional<DateTime> ToDateTime() const {
        const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
        const auto date = chrono::year(year) / month / day;
        // The chrono types store month and day in a narrow type, so the plain ranges are tested on
        // the ints: 257 might otherwise pass as month 1. ok() then refuses days that the month
        // lacks, such as February 30.
        if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok()) return std::nullopt;
        if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
        const int64_t days = chrono::sys_days(date).time_since_epoch().count() + DAYS_BEFORE_1970;
        return DateTime::FromTicks(days * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
                                   minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND +
                                   fractionTicks);
    }

    /// The field that a pattern's letter stands for.
    int& operator[](char letter) {
        switch (letter) {
            case 'y': return year;
            case 'M': return month;
            case 'd': return day;
            case 'm': return minute;
            case 's': return second;
            default: return hour;
        }
    }
};

/// A run of one pattern letter, or literal text when `letter` is 0.
struct Token {
    char letter = 0;
    std::string_view text;
};

// Cuts the first token off a pattern, which must not be empty. "yyyy-MM" gives y with "yyyy", then
// the literal "-", then M with "MM". Quoted text loses its quotes, and a quote without a partner
// throws. The token's text is a view into the pattern, not a copy.
Token TakeToken(std::string_view& pattern) {
    const std::string_view rest = pattern;
    if (rest.front() == '\'') {
        const size_t end = rest.find('\'', 1);
        if (end == std::string_view::npos) throw FormatError("Unmatched quote in the date pattern \"{}\"", rest);
        pattern.remove_prefix(end + 1);
        return {0, rest.substr(1, end - 1)};
    }
    const std::string_view run = rest.substr(0, rest.find_first_not_of(rest.front()));
    pattern.remove_prefix(run.size());
    return {Contains("yMdHhmsft", run.substr(0, 1)) ? run.front() : '\0', run};
}

/// Reads a text from its front. A step that fails takes nothing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool isAtEnd() const { return _rest.empty(); }

    bool Skip(std::string_view literal) {
        if (!EqualsIgnoreCase(_rest.substr(0, literal.size()), literal)) return false;
        _rest.remove_prefix(literal.size());
        return true;
    }

    bool Number(int& value, size_t fewestDigits, size_t mostDigits) {
        const std::string_view digits = TakeDigits(fewestDigits, mostDigits);
        if (!digits.empty()) value = Parse<int>(digits);
        return !digits.empty();
    }

    bool Fraction(int& ticks, size_t fewestDigits, size_t mostDigits) {
        const std::string_view digits = TakeDigits(fewestDigits, mostDigits);
        // Pads on the right, as the digits are decimals: "5" becomes 5000000 ticks, half a second.
        // Digits beyond the seventh are dropped.
        ticks = Parse<int>(fmt::format("{:0<{}}", digits.substr(0, FRACTION_DIGITS), FRACTION_DIGITS));
        return !digits.empty();
    }

    /// Reads "AM" or "PM" and makes `hour` one of the 24.
    bool HalfOfDay(int& hour) {
        // The hour must have been read already. 12 AM becomes 0, 12 PM stays 12 and 5 PM becomes
        // 17; an hour above 12 is refused with the text untouched.
        if (hour > 12) return false;
        const bool isAfternoon = Skip("PM");
        if (!isAfternoon && !Skip("AM")) return false;
        hour = hour % 12 + (isAfternoon ? 12 : 0);
        return true;
    }

    /// Fills `fields` by a pattern. Unless `isExact`, all numbers but the year may have one digit or two.
    bool Match(std::string_view pattern, Fields& fields, bool isExact) {
        while (!pattern.empty()) {
            const auto [letter, text] = TakeToken(pattern);
            const size_t width = text.size();
            // Without isExact "MM" accepts "7", while "yyyy" asks for four digits in both cases.
            // An exact "H" still takes two digits when they are there, since the upper limit is at
            // least 2.
            const size_t fewest = isExact || letter == 'y' ? width : 1;
            const bool matches = letter == 0     ? Skip(text)
                                 : letter == 't' ? HalfOfDay(fields.hour)
                                 : letter == 'f' ? Fraction(fields.fractionTicks, width, width)
                                                 : Number(fields[letter], fewest, std::max<size_t>(width, 2));
            if (!matches) return false;
        }
        return true;
    }

    /// Reads hours and minutes, and any seconds, fraction and half of the day.
    bool Time(Fields& fields) {
        if (!Match("H:mm", fields, false)) return false;
        if (Skip(":") && !Number(fields.second, 1, 2)) return false;
        if (Skip(".") && !Fraction(fields.fractionTicks, 1, _rest.size())) return false;
        Skip(" ");
        // The result is ignored because a 24-hour time has no half. "13:05 PM" leaves "PM" unread,
        // and ParseWithDatePattern then fails on it as a zone offset.
        HalfOfDay(fields.hour);
        return true;
    }

    /// Reads "Z", "+02", "+0200" or "+02:00".
    std::optional<TimeSpan> ZoneOffset() {
        if (Skip("Z")) return TimeSpan();
        const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
        int hours = 0;
        int minutes = 0;
        if (sign == 0 || !Number(hours, 2, 2)) return std::nullopt;
        // Minutes are required after a colon or when any text is left, so "+02" passes and "+02:"
        // fails.
        if ((Skip(":") || !isAtEnd()) && !Number(minutes, 2, 2)) return std::nullopt;
        return TimeSpan::FromMinutes(sign * (hours * 60 + minutes));
    }

private:
    std::string_view TakeDigits(size_t fewest, size_t most) {
        // Stops at the upper limit even when more digits follow, which lets "yyyyMMdd" split
        // 20261221 into 2026, 12 and 21.
        const std::string_view digits = _rest.substr(0, std::min(_rest.find_first_not_of("0123456789"), most));
        if (digits.size() < fewest) return {};
        _rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view _rest;
};

std::optional<DateTime> ParseWithDatePattern(std::string_view text, std::string_view datePattern) {
    Scanner scanner(Trim(text));
    Fields fields;
    if (!scanner.Match(datePattern, fields, false)) return std::nullopt;
    if ((scanner.Skip("T") || scanner.Skip(" ")) && !scanner.Time(fields)) return std::nullopt;
    const auto written = fields.ToDateTime();
    if (!written || scanner.isAtEnd()) return written;

    const auto offset = scanner.ZoneOffset();
    if (!offset || !scanner.isAtEnd()) return std::nullopt;
    // Subtracting the offset gives UTC: 05:00+02:00 is 03:00 UTC, which then becomes local time.
    return (*written - *offset).ToLocal();
}

std::string FieldText(DateTime time, char letter, size_t width) {
    const auto padded = [width](int number) { return fmt::format("{:0{}}", number, width); };
    switch (letter) {
        case 'y': return padded(time.year());
        case 'M': return width > 2 ? std::string(MONTH_NAMES[time.month() - 1]) : padded(time.month());
        case 'd': return width > 2 ? std::string(DAY_NAMES[time.dayOfWeek()]) : padded(time.day());
        case 'H': return padded(time.hour());
        // Maps 0 to 12, leaves 12 as it is and maps 13 to 1.
        case 'h': return padded((time.hour() + 11) % 12 + 1);
        case 'm': return padded(time.minute());
        case 's': return padded(time.second());
        // Cuts the seven digits instead of rounding, so 0.19 seconds with a single f gives "1".
        case 'f': return fmt::format("{:07}", time.ticks() % TimeSpan::TICKS_PER_SECOND).substr(0, width);
        default: return time.hour() < 12 ? "AM" : "PM";
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto checked = Fields{year, month, day, hour, minute, second}.ToDateTime();
    if (!checked) throw Error("There is no such date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
    *this = *checked;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime time;
    // Sums and differences with a TimeSpan pass through here too, so Max() plus a day is still
    // Max().
    time._ticks = std::clamp<int64_t>(ticks, 0, MAX_TICKS);
    return time;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return FromTicks(UNIX_EPOCH_TICKS) + TimeSpan::FromSeconds(seconds);
}

DateTime DateTime::Max() { return FromTicks(MAX_TICKS); }

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::UtcNow() {
    using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    const std::scoped_lock lock(wallClock.mutex);
    return wallClock.fixed.value_or(FromTicks(UNIX_EPOCH_TICKS + sinceEpoch.count())) + wallClock.shift;
}

DateTime DateTime::ToLocal() const { return *this + ZoneOffsetAt(*this); }

// Where the clocks go from UTC+1 to UTC+2 at 01:00 UTC, local 01:30 looked up as if it were UTC
// gets +2. That guess leads to 23:30 of the day before, whose offset is +1, and so the answer is
// 00:30 UTC.
DateTime DateTime::ToUtc() const {
    // The offset belongs to the answer, so a first guess finds the right side of a change of the clocks.
    return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

int64_t DateTime::unixSeconds() const { return (_ticks - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND; }
int DateTime::year() const { return static_cast<int>(CalendarDay(_ticks).year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day())); }
int DateTime::dayOfWeek() const { return static_cast<int>(chrono::weekday(CalendarDay(_ticks)).c_encoding()); }

std::string DateTime::ToString(const Culture& culture) const {
    return Format(culture.shortDatePattern) + " " + Format(culture.longTimePattern);
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string result;
    while (!pattern.empty()) {
        const auto [letter, text] = TakeToken(pattern);
        result += letter == 0 ? std::string(text) : FieldText(*this, letter, text.size());
    }
    return result;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const Culture& culture) {
    // ISO is tried first, whatever the culture; only a text that fails it is read by the culture's
    // date pattern.
    if (const auto time = ParseWithDatePattern(text, "yyyy-MM-dd")) return time;
    return ParseWithDatePattern(text, culture.shortDatePattern);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    Scanner scanner(text);
    Fields fields;
    return scanner.Match(pattern, fields, true) && scanner.isAtEnd() ? fields.ToDateTime() : std::nullopt;
}

void WallClock::Fix(DateTime utc) {
    const std::scoped_lock lock(wallClock.mutex);
    wallClock.fixed = utc;
    // Earlier advances must not move the new time. Under the one lock, no reader sees the new time
    // with the old shift.
    wallClock.shift = {};
}

void WallClock::Run() {
    const std::scoped_lock lock(wallClock.mutex);
    wallClock.fixed.reset();
    // Drops what Advance added as well, so the clock returns to the system's own time.
    wallClock.shift = {};
}

void WallClock::Advance(TimeSpan span) {
    const std::scoped_lock lock(wallClock.mutex);
    wallClock.shift = wallClock.shift + span;
}

}  // namespace base
