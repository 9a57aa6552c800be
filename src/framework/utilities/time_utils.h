#pragma once

#include <string>
#include <string_view>

#include "platform/time/date_time.h"

// The timestamps that the game stores, which are the device's UTC in the form "03/07/2021 18:04:59", and the text of
// countdowns.
namespace quenvald::TimeUtils {

DateTime Now();
std::string GetFormattedNow();
std::string GetFormattedTimestamp(DateTime time);

bool IsTimestamp(std::string_view text);
// These two throw std::invalid_argument for any other text, also for the empty one that stands for "never".
DateTime GetDateFromFormattedTimestamp(std::string_view text);
// Negative for a time in the future.
TimeSpan GetElapsedTime(std::string_view text);

// "2D 5H", "3:07:09" or "04:05". A countdown that has run out stays at "00:00".
std::string GetTimeString(TimeSpan span);
// "3:07:09", or "04:05" under an hour; never days, which become hours: a day and two hours is "26:00:00". A countdown
// that has run out stays at "00:00".
std::string GetClockString(TimeSpan span);

}  // namespace quenvald::TimeUtils
