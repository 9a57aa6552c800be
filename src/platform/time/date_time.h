#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quenvald {

// A length of calendar time, positive or negative, in ticks of 100 ns. Arithmetic saturates.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    std::int64_t ticks = 0;

    // To the nearest tick. A NaN gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The components, each with the sign of the whole: 26.5 hours are 1 day, 2 hours and 30 minutes.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on defaulted comparisons
    auto operator<=>(const TimeSpan&) const = default;
};

// What a calendar and a clock on the wall show.
struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CalendarTime&) const = default;
};

// A moment of the Gregorian calendar from the year 1 to the year 9999, without a time zone; whoever holds one knows
// whether it is UTC. The default is the earliest, and arithmetic stops at both ends.
class DateTime final {
public:
    DateTime() = default;

    // Ticks count from the start of the year 1.
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime UnixEpoch();

    // Nothing for a date or a time of day that does not exist.
    static std::optional<DateTime> FromCalendar(const CalendarTime& time);

    // Reads text that matches a pattern exactly, in which each of y, M, d, H, m and s stands for one digit of the year,
    // month, day, hour, minute and second, and all else for itself: "MM/dd/yyyy HH:mm:ss".
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    // "2027-01-15T12:00:00Z".
    static std::optional<DateTime> ParseIso(std::string_view text);

    // Takes the patterns of Parse, and drops the fraction of the second.
    std::string Format(std::string_view pattern) const;
    std::string ToIso() const;

    std::int64_t Ticks() const { return _ticks; }
    CalendarTime Calendar() const;
    // The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::TicksPerDay}; }
    // 0 for a Sunday to 6 for a Saturday.
    int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan{_ticks} + span).ticks); }
    DateTime operator-(TimeSpan span) const { return FromTicks((TimeSpan{_ticks} - span).ticks); }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on defaulted comparisons
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace quenvald
