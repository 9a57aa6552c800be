#include "platform/time/time.h"

#include <algorithm>

#include "platform/app/application.h"

namespace quenvald {

int FrameClock::Advance(float elapsed) {
    ++frame;
    unscaledDelta = std::clamp(elapsed, 0.0f, LongestFrame);
    delta = unscaledDelta * timeScale;
    unscaledTime += unscaledDelta;
    time += delta;
    if (delta == 0) return 0;

    // Rounding keeps the remainder near zero, so a little jitter in the frame time never drops or doubles a step.
    _unstepped += delta;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is above minus half a step, where this rounds halves up
    const int steps = static_cast<int>(_unstepped / FixedStep + 0.5f);
    _unstepped -= static_cast<float>(steps) * FixedStep;
    return steps;
}

float Time::DeltaTime() {
    return App().frameClock.delta;
}

float Time::UnscaledDeltaTime() {
    return App().frameClock.unscaledDelta;
}

double Time::SinceStart() {
    return App().frameClock.time;
}

double Time::UnscaledSinceStart() {
    return App().frameClock.unscaledTime;
}

std::uint64_t Time::FrameCount() {
    return App().frameClock.frame;
}

float Time::Scale() {
    return App().frameClock.timeScale;
}

void Time::SetScale(float scale) {
    App().frameClock.timeScale = std::max(scale, 0.0f);
}

}  // namespace quenvald
