#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// A length of wall-clock time, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}

    // These round to the nearest tick and stop at the longest span; what is not a number gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    int64_t ticks() const { return _ticks; }

    // The components, each cut toward zero and with the span's sign.
    int days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    int hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    int minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    int seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

    double totalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
    double totalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }

    /// The constant form, [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;
    /// Reads the constant form, also without seconds, or a plain number of days.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan operator-() const;
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t _ticks = 0;
};

}  // namespace base
