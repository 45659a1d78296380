/*
 * Checks that dates, times and time spans survive being written and read back, and that bad text
 * or overflow gives a defined result. The dates are turned to text in several cultures and parsed
 * again, while zoned text is converted to local time. Tests whose result depends on the zone first
 * call the helper that sets it, because the zone belongs to the whole process.
 */
#include "base/date_time.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace base {
namespace {

// POSIX counts offsets west of Greenwich, so CET-1 is one hour ahead of UTC. Summer time runs from
// the last Sunday of March to the last Sunday of October. Without tzset the C library may go on
// using the zone it read before.
void UseCentralEuropeanTime() {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
}

TEST(DateTime, EachCultureReadsBackWhatItWrites) {
    const DateTime morning(2026, 12, 21, 5, 3, 12);
    EXPECT_EQ(morning.ToString(*Culture::Find("en-US")), "12/21/2026 5:03:12 AM");
    EXPECT_EQ(morning.ToString(*Culture::Find("de")), "21.12.2026 05:03:12");
    EXPECT_EQ(morning.Format(Culture::Find("en")->longDatePattern), "Monday, December 21, 2026");
    EXPECT_EQ(DateTime().ToString(*Culture::Find("en-US")), "1/1/0001 12:00:00 AM");

    for (const char* name : {"en-US", "en-GB", "en-CA", "de", "nl", "ja", "xx"}) {
        const Culture culture = *Culture::Find(name);
        // The values reach the edges of the patterns: midnight in year 1, a leap day at half past
        // noon, where a 12-hour clock must write PM, and the year 9999.
        for (const DateTime time : {morning, DateTime(), DateTime(2028, 2, 29, 12, 30), DateTime(9999, 1, 2, 23)}) {
            EXPECT_EQ(DateTime::TryParse(time.ToString(culture), culture), time) << time.ToString(culture);
        }
    }
}

TEST(DateTime, ZonedTextBecomesLocalTime) {
    UseCentralEuropeanTime();
    // July is summer time, two hours ahead, so 10:00 UTC becomes 12:00 and the quarter second is
    // kept. Below, 10:00 at -05:30 is 15:30 UTC, and winter adds one hour to make 16:30.
    EXPECT_EQ(DateTime::TryParse("2026-07-01T10:00:00.25Z"), DateTime(2026, 7, 1, 12) + TimeSpan::FromSeconds(0.25));
    EXPECT_EQ(DateTime::TryParse("2026-01-01T10:00:00-05:30"), DateTime(2026, 1, 1, 16, 30));
    EXPECT_EQ(DateTime::TryParse("2026-01-01"), DateTime(2026, 1, 1));
    // The clock jumps from 2:00 to 3:00 that night. 1:30 still has the offset of one hour and 3:30
    // already that of two, so they lie only one hour apart in UTC.
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).ToUtc(), DateTime(2026, 3, 29, 0, 30));
    EXPECT_EQ(DateTime(2026, 3, 29, 3, 30).ToUtc(), DateTime(2026, 3, 29, 1, 30));
}

TEST(DateTime, RefusesWhatIsNoDate) {
    for (const char* text : {"", "soon", "2026-02-29", "0000-01-01", "13/01/2026", "2026-01-01T24:00", "2026-01-01T",
                             "2026-01-01 10:00 x", "01/01/2026 13:00:00 PM"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    constexpr std::string_view PATTERN = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";
    EXPECT_EQ(DateTime::TryParseExact("2026-03-04T05:06:07.080Z", PATTERN)->Format(PATTERN),
              "2026-03-04T05:06:07.080Z");
    // MM demands two digits, and the exact form does not skip the space at the end either.
    EXPECT_FALSE(DateTime::TryParseExact("2026-3-04T05:06:07.080Z", PATTERN));
    EXPECT_FALSE(DateTime::TryParseExact("2026-03-04T05:06:07.080Z ", PATTERN));
}

TEST(DateTime, ArithmeticStopsAtTheEnds) {
    // Sums beyond either end stop there instead of wrapping around.
    EXPECT_EQ(DateTime() - TimeSpan::FromDays(1), DateTime());
    EXPECT_EQ(DateTime(2026, 1, 1) + TimeSpan::FromHours(1e300), DateTime::Max());
    EXPECT_EQ(DateTime::Max().Format(DateTime::SORTABLE_PATTERN), "9999-12-31T23:59:59");
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan());
}

TEST(TimeSpan, ConstantFormReadsBack) {
    // 93784 seconds are 86400 for one day plus 7200, 180 and 4, hence 1.02:03:04. A fraction is
    // written with seven digits.
    const std::pair<double, std::string_view> cases[] = {
        {0, "00:00:00"}, {-5.2, "-00:00:05.2000000"}, {93784, "1.02:03:04"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToString(), text);
        EXPECT_EQ(TimeSpan::TryParse(text), TimeSpan::FromSeconds(seconds));
    }
    // A bare number counts as days, but a fraction of a day is refused, as are hours from 24 and
    // minutes from 60.
    EXPECT_EQ(TimeSpan::TryParse("7"), TimeSpan::FromDays(7));
    for (const char* text : {"", "1.5", "24:00", "0:60", "1:2:3:4", "99999999.00:00"}) {
        EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
    }
}

TEST(WallClock, FollowsTheSystemUntilItIsFixed) {
    UseCentralEuropeanTime();
    WallClock::Run();
    WallClock::Advance(TimeSpan::FromHours(1));
    EXPECT_LT(std::abs(DateTime::UtcNow().unixSeconds() - std::time(nullptr) - 3600), 60);

    WallClock::Fix(DateTime(2026, 1, 1));
    // A fixed clock can still be moved: the minute and a half in the expected time comes from this
    // call.
    WallClock::Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 1, 1, 1, 30));
}

}  // namespace
}  // namespace base
