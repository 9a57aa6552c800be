#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"

namespace quenvald {

// Reads exactly the form "Sun, 06 Nov 1994 08:49:37 GMT", with the right day of the week, as UTC.
std::optional<DateTime> ParseHttpDate(std::string_view text);

std::string FormatHttpDate(DateTime time);

}  // namespace quenvald
