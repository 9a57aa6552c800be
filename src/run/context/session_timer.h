#pragma once

#include "platform/core/signal.h"
#include "platform/time/date_time.h"

namespace quenvald {

// Counts the whole seconds played in a run, on the device's clock. While it is not enabled it ignores both calls.
class SessionTimer final {
public:
    // Time has been added.
    Signal<> OnPaused;

    int time = 0;
    bool enabled = false;

    void Reset(int seconds) { time = seconds; }
    void Resume();
    // Adds the time since the last Resume, without its fraction.
    void Pause();

private:
    DateTime _startTime;
    bool _isRunning = false;
};

}  // namespace quenvald
