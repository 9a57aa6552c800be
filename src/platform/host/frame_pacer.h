#pragma once

#include <chrono>

namespace quenvald {

// Holds the frame loop to its target rate, whatever the monitor's.
class FramePacer final {
public:
    // Sleeps until the next frame is due, and answers the seconds since the last one.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}  // namespace quenvald
