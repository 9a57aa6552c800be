/*
 * Converts between ticks since the start of the year 1, calendar fields and text. Reading goes
 * from Parse through FromCalendar to FromTicks, and writing from Format through Calendar. Both
 * ways use the day count of std::chrono, which starts in 1970 and is shifted by
 * DaysBeforeUnixEpoch. FromTicks clamps its result, which keeps moments inside the supported
 * years.
 */
#include "platform/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace quenvald {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

constexpr int LastYear = 9999;
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
// 9999 years of 365 days and 2,424 leap days. Multiplied by TicksPerDay this still fits 64 bits.
constexpr std::int64_t DaysInAllYears = 3'652'059;
constexpr std::string_view IsoPattern = "yyyy-MM-ddTHH:mm:ssZ";

// The field that a letter of a pattern stands for, or null.
int* FieldFor(char letter, CalendarTime& time) {
    switch (letter) {
        case 'y':
            return &time.year;
        case 'M':
            return &time.month;
        case 'd':
            return &time.day;
        case 'H':
            return &time.hour;
        case 'm':
            return &time.minute;
        case 's':
            return &time.second;
        default:
            return nullptr;
    }
}

bool Within(int value, int least, int most) {
    return value >= least && value <= most;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double count = seconds * TicksPerSecond;
    if (std::isnan(count)) return {};
    // As a double the largest count rounds up to 2^63, which no longer fits, so equality must
    // saturate too and not reach llround.
    if (count >= static_cast<double>(Limits::max())) return {Limits::max()};
    if (count <= static_cast<double>(Limits::min())) return {Limits::min()};
    return {std::llround(count)};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both parts have the same sign, so the sign of either tells which
    // end was passed.
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) return {other.ticks > 0 ? Limits::max() : Limits::min()};
    return {sum};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t rest = 0;
    // A difference overflows only when the signs differ, so taking away a negative span can only
    // pass the upper end.
    if (__builtin_sub_overflow(ticks, other.ticks, &rest)) return {other.ticks < 0 ? Limits::max() : Limits::min()};
    return {rest};
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    // The upper bound is the last tick of the last day, one short of the year 10000.
    time._ticks = std::clamp<std::int64_t>(ticks, 0, DaysInAllYears * TimeSpan::TicksPerDay - 1);
    return time;
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(DaysBeforeUnixEpoch * TimeSpan::TicksPerDay);
}

std::optional<DateTime> DateTime::FromCalendar(const CalendarTime& time) {
    if (!Within(time.year, 1, LastYear) || !Within(time.month, 1, 12) || !Within(time.day, 1, 31)) return std::nullopt;
    if (!Within(time.hour, 0, 23) || !Within(time.minute, 0, 59) || !Within(time.second, 0, 59)) return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year(time.year) / time.month / time.day;
    // The ranges above let through days such as 31 April, or 29 February in a common year, which
    // are rejected here.
    if (!date.ok()) return std::nullopt;

    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
    return FromTicks(days * TimeSpan::TicksPerDay + time.hour * TimeSpan::TicksPerHour +
                     time.minute * TimeSpan::TicksPerMinute + time.second * TimeSpan::TicksPerSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    CalendarTime time;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int* field = FieldFor(pattern[i], time);
        // A field's place takes digits only, and any other place must repeat the pattern's
        // character.
        if (field ? !Within(text[i], '0', '9') : text[i] != pattern[i]) return std::nullopt;
        if (!field) continue;
        // A run of one letter is one number, and its first digit discards the field's default:
        // "yyyy" over "2027" gives 2, 20, 202, 2027.
        const bool isFirstDigit = i == 0 || pattern[i - 1] != pattern[i];
        *field = (isFirstDigit ? 0 : *field * 10) + (text[i] - '0');
    }
    return FromCalendar(time);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    return Parse(text, IsoPattern);
}

std::string DateTime::Format(std::string_view pattern) const {
    CalendarTime time = Calendar();
    std::string text(pattern);
    // Going backwards, each letter takes the lowest digit that is left. January in "MM" gives '1'
    // and then '0', and "yy" keeps only 27 of 2027.
    for (auto letter = text.rbegin(); letter != text.rend(); ++letter) {
        if (int* field = FieldFor(*letter, time)) {
            *letter = static_cast<char>('0' + *field % 10);
            *field /= 10;
        }
    }
    return text;
}

std::string DateTime::ToIso() const {
    return Format(IsoPattern);
}

CalendarTime DateTime::Calendar() const {
    // Ticks are never negative, so the division rounds down to whole days; days before 1970 come
    // out negative after the shift.
    const std::chrono::days sinceEpoch(_ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch);
    const std::chrono::year_month_day date{std::chrono::sys_days(sinceEpoch)};
    const TimeSpan clock = TimeOfDay();
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = clock.Hours(),
            .minute = clock.Minutes(),
            .second = clock.Seconds()};
}

}  // namespace quenvald
