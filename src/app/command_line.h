#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"

// What the game's and the playtest's main functions share.

namespace quenvald {

inline constexpr int ExitFailure = 1;
inline constexpr int ExitBadInput = 2;

// From "720x1280". Throws std::invalid_argument for anything else, and for a size that no screen has.
Vec2 ParseSize(const std::string& text);

// Answers the program's exit status. An exception becomes lines of "error: ..." and the status that its kind calls for.
int ReportFailures(const std::function<int()>& program);

}  // namespace quenvald
