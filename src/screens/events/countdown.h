#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "framework/utilities/time_utils.h"

namespace quenvald {

// The time that is left of something, as a label shows it. It is given the time on every frame, and says when the label
// needs writing, which is once a second.
class Countdown final {
public:
    // Answers whether the whole seconds differ from the last time.
    bool Tick(TimeSpan remaining) {
        const auto seconds = static_cast<std::int64_t>(remaining.TotalSeconds());
        return std::exchange(_totalSeconds, seconds) != seconds;
    }

    std::string Text() const { return TimeUtils::GetTimeString(Remaining()); }
    // Without days, as a clock shows it.
    std::string ClockText() const { return TimeUtils::GetClockString(Remaining()); }

private:
    TimeSpan Remaining() const { return TimeSpan::FromSeconds(static_cast<double>(_totalSeconds.value_or(0))); }

    std::optional<std::int64_t> _totalSeconds;
};

}  // namespace quenvald
