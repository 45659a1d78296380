#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/text/culture.h"
#include "base/time_span.h"

namespace base {

/// A reading of the calendar and the clock, from year 1 to year 9999. It does not know its time zone: the name of
/// the variable says whether it is local or UTC. Arithmetic stops at the ends of the range.
class DateTime {
public:
    static constexpr std::string_view SORTABLE_PATTERN = "yyyy-MM-dd'T'HH:mm:ss";

    /// The earliest one: midnight of January 1 of year 1.
    constexpr DateTime() = default;
    /// Throws when there is no such day or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(double seconds);
    static DateTime Max();

    /// Local time, by the `WallClock`.
    static DateTime Now();
    static DateTime UtcNow();

    /// Takes this as UTC and gives the local time.
    DateTime ToLocal() const;
    /// Takes this as local time and gives UTC.
    DateTime ToUtc() const;

    /// Ticks of 100 ns since the earliest date.
    int64_t ticks() const { return _ticks; }
    int64_t unixSeconds() const;
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    /// 0 for Sunday.
    int dayOfWeek() const;
    DateTime date() const { return *this - timeOfDay(); }
    TimeSpan timeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }

    /// The general form, short date and long time: "12/21/2026 5:03:12 AM" in the United States.
    std::string ToString(const Culture& culture = Culture::Current()) const;
    /// Writes by a pattern of yyyy, M, MM, MMMM, d, dd, dddd, H, HH, h, hh, mm, ss, f to fffffff and tt. Other
    /// characters, and anything between single quotes, stand for themselves. Names are English, as the game is.
    std::string Format(std::string_view pattern) const;

    /// Reads the general form of `culture` or ISO 8601; the time may be left out. A text with "Z" or an offset is
    /// converted to local time.
    static std::optional<DateTime> TryParse(std::string_view text, const Culture& culture = Culture::Current());
    /// Reads exactly what `Format` writes for a pattern without names, and converts nothing.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan(_ticks) + span).ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan(_ticks - earlier._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

/// The game's one source of the date and time. It follows the system's clock until it is told otherwise.
class WallClock {
public:
    /// Stops the clock at `utc`: from now on only `Advance` moves it.
    static void Fix(DateTime utc);
    /// Lets the clock follow the system again, as it does at the start.
    static void Run();
    /// Moves the clock, whether it runs or not.
    static void Advance(TimeSpan span);
};

}  // namespace base
