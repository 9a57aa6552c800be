#include "platform/ui/drag_motion.h"

#include "platform/core/math.h"
#include "platform/time/time.h"

namespace quenvald {
namespace {

// No pull gets farther beyond an end than this.
constexpr float LongestStretch = 240;
// How quickly the measured speed forgets, per second.
constexpr float SpeedResponse = 25;

float Stretched(float pull) {
    return pull * LongestStretch / (LongestStretch + std::abs(pull));
}

float PullFor(float stretch) {
    return stretch * LongestStretch / std::max(1.0f, LongestStretch - std::abs(stretch));
}

}  // namespace

void DragMotion::Begin(float offset, float range) {
    const float within = std::clamp(offset, 0.0f, range);
    _pulledTo = within + PullFor(offset - within);
    _velocity = 0;
    _active = true;
}

float DragMotion::Move(float distance, float range) {
    const float seconds = Time::UnscaledDeltaTime();
    if (seconds > 0) _velocity = Lerp(_velocity, distance / seconds, SpeedResponse * seconds);
    _pulledTo += distance;
    const float within = std::clamp(_pulledTo, 0.0f, range);
    return within + Stretched(_pulledTo - within);
}

}  // namespace quenvald
