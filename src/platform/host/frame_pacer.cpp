#include "platform/host/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace quenvald {

float FramePacer::WaitForFrame(int framesPerSecond) {
    framesPerSecond = std::clamp(framesPerSecond, 1, MostFramesPerSecond);
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    // A frame that came a little late is made up for; one that came very late is not chased with a burst of others.
    _due = std::max(_due + period, now);

    // The system's timers wobble, and movement that followed them would too.
    constexpr float Wobble = 0.001f;
    const float nominal = 1.0f / static_cast<float>(framesPerSecond);
    const float elapsed = std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
    return std::abs(elapsed - nominal) < Wobble ? nominal : elapsed;
}

}  // namespace quenvald
