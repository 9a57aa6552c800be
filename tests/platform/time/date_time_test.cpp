/*
 * Checks the calendar arithmetic, parsing and formatting of DateTime, the limits and components of
 * TimeSpan, and the local time of the system clock. At turns ISO text into a moment, and many
 * results are compared as ISO text again, which keeps failures readable. The time zone is changed
 * only in a child process, so the other tests keep theirs.
 */
#include "platform/time/date_time.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/time/clock.h"

namespace quenvald {
namespace {

DateTime At(std::string_view iso) {
    // Text that is refused makes value() throw, so a mistyped date fails its test at once.
    return DateTime::ParseIso(iso).value();
}

TEST(DateTimeTest, FollowsTheCalendar) {
    EXPECT_EQ((At("2001-09-09T01:46:40Z") - DateTime::UnixEpoch()).TotalSeconds(), 1e9);
    EXPECT_EQ((At("2028-02-28T23:59:59Z") + TimeSpan::FromSeconds(1)).ToIso(), "2028-02-29T00:00:00Z");
    // The year 2100 divides by 100 but not by 400, so it has no 29 February.
    EXPECT_EQ((At("2100-03-01T06:00:00Z") - TimeSpan::FromDays(1)).ToIso(), "2100-02-28T06:00:00Z");
    // Moments before 1970 lie below zero, so the day must be found by rounding down. Rounding
    // towards zero would give 1970-01-01.
    EXPECT_EQ(At("1969-12-31T18:30:00Z").Date(), At("1969-12-31T00:00:00Z"));
}

TEST(DateTimeTest, PatternsReadWhatTheyWriteAndDropTheFraction) {
    constexpr std::string_view Pattern = "MM/dd/yyyy HH:mm:ss";
    const DateTime time = At("2021-03-07T18:04:59Z");
    EXPECT_EQ((time + TimeSpan::FromSeconds(0.75)).Format(Pattern), "03/07/2021 18:04:59");
    EXPECT_EQ(DateTime::Parse("03/07/2021 18:04:59", Pattern), time);
}

TEST(DateTimeTest, RefusesTextThatIsNoMoment) {
    // Right shape is not enough: 2027 is no leap year, there is no year 0 or hour 24, and a sign
    // is refused even where "-1" fills the two places for seconds.
    for (const char* text : {"", "2027-01-15", "2027-01-15 12:00:00Z", "2027-02-29T12:00:00Z", "2027-13-01T12:00:00Z",
                             "0000-01-01T00:00:00Z", "2027-01-15T24:00:00Z", "2027-01-15T12:00:-1Z"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST(DateTimeTest, ArithmeticStopsAtTheEndsOfTime) {
    // Spans and moments stop at their limits instead of overflowing, so the shortest span added to
    // itself stays the same. NaN has no nearest limit and becomes a span of zero.
    const TimeSpan longest = TimeSpan::FromDays(INFINITY);
    const TimeSpan shortest = TimeSpan::FromDays(-1e300);
    EXPECT_EQ((DateTime::UnixEpoch() + longest).ToIso(), "9999-12-31T23:59:59Z");
    EXPECT_EQ((DateTime::UnixEpoch() - shortest).ToIso(), "9999-12-31T23:59:59Z");
    EXPECT_EQ((DateTime::UnixEpoch() - longest).ToIso(), "0001-01-01T00:00:00Z");
    EXPECT_EQ(shortest + shortest, shortest);
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan{});
}

TEST(TimeSpanTest, ComponentsShareTheSignOfTheWhole) {
    const TimeSpan span = TimeSpan::FromHours(-26.5) - TimeSpan::FromSeconds(9.9);
    // The span is -(1 day 2 h 30 min 9.9 s). Each component is cut towards zero, which makes the
    // seconds -9 and not -10.
    EXPECT_EQ((std::vector{span.Days(), span.Hours(), span.Minutes(), span.Seconds()}), (std::vector{-1, -2, -30, -9}));
}

TEST(SystemClockDeathTest, LocalTimeFollowsTheZone) {
    const auto hoursAhead = [] {
        // In a POSIX zone string the offset counts westwards, so -9 means 9 hours ahead of UTC.
        // The child returns that number as its exit code.
        setenv("TZ", "EAST-9", 1);
        tzset();
        const SystemClock clock;
        return static_cast<int>(std::lround((clock.LocalNow() - clock.UtcNow()).TotalHours()));
    };
    EXPECT_EXIT(std::_Exit(hoursAhead()), testing::ExitedWithCode(9), "");
}

}  // namespace
}  // namespace quenvald
