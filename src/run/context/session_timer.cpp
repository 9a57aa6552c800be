#include "run/context/session_timer.h"

#include <utility>

#include "platform/core/math.h"
#include "platform/time/clock.h"

namespace quenvald {

void SessionTimer::Resume() {
    if (!enabled) return;
    _isRunning = true;
    _startTime = Clock::UtcNow();
}

void SessionTimer::Pause() {
    if (!enabled || !std::exchange(_isRunning, false)) return;
    // The player may have set the clock back meanwhile.
    const int elapsed = std::max(TruncateToInt((Clock::UtcNow() - _startTime).TotalSeconds()), 0);
    time = SaturatingAdd(time, elapsed);
    OnPaused.Raise();
}

}  // namespace quenvald
