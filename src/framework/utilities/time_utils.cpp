/*
 * Converts UTC times to stored text and back, and writes time spans as countdown text. Formatting,
 * checking and parsing share one pattern, so what GetFormattedTimestamp writes can be read again
 * by the other functions. Both countdown functions raise a negative span to zero first, and
 * GetTimeString hands over to GetClockString once less than a full day is left.
 */
#include "framework/utilities/time_utils.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/time/clock.h"

namespace quenvald::TimeUtils {
namespace {

constexpr std::string_view TimestampPattern = "MM/dd/yyyy HH:mm:ss";

}  // namespace

DateTime Now() {
    return Clock::UtcNow();
}

std::string GetFormattedNow() {
    return GetFormattedTimestamp(Now());
}

std::string GetFormattedTimestamp(DateTime time) {
    return time.Format(TimestampPattern);
}

bool IsTimestamp(std::string_view text) {
    return DateTime::Parse(text, TimestampPattern).has_value();
}

DateTime GetDateFromFormattedTimestamp(std::string_view text) {
    const std::optional<DateTime> time = DateTime::Parse(text, TimestampPattern);
    if (!time) throw std::invalid_argument(fmt::format("\"{}\" is not a timestamp", text));
    return *time;
}

TimeSpan GetElapsedTime(std::string_view text) {
    return Now() - GetDateFromFormattedTimestamp(text);
}

std::string GetTimeString(TimeSpan span) {
    const TimeSpan left = std::max(span, TimeSpan{});
    // Minutes and seconds are dropped here: 2 days, 5 hours and 59 minutes gives "2D 5H".
    if (left.Days() > 0) return fmt::format("{}D {}H", left.Days(), left.Hours());
    return GetClockString(left);
}

std::string GetClockString(TimeSpan span) {
    const TimeSpan left = std::max(span, TimeSpan{});
    // A day that the catalog makes longer than 24 hours shows all its hours, never days.
    const std::int64_t hours = static_cast<std::int64_t>(left.Days()) * 24 + left.Hours();
    if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
    return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

}  // namespace quenvald::TimeUtils
