#pragma once

#include <chrono>

namespace quenvald {

// Holds the frame loop to its target rate, whatever the monitor's.
class FramePacer final {
public:
    // Some speeds are per frame, so no display may run the game faster than this.
    static constexpr int MostFramesPerSecond = 60;

    // Sleeps until the next frame is due, and answers the seconds since the last one. A rate above the most, or below
    // one frame a second, counts as the nearest of those.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}  // namespace quenvald
