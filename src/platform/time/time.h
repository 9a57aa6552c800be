#pragma once

#include <cstdint>

namespace quenvald {

inline constexpr float FixedStep = 1.0f / 60;

// The clocks of the frame loop, in seconds. Scaled time is real time multiplied by the time scale, so it stands still
// in a pause. Neither advances by more than a tenth of a second in one frame.
class FrameClock final {
public:
    static constexpr float LongestFrame = 0.1f;

    // Begins a frame and answers how many fixed steps are due in it.
    int Advance(float elapsed);

    float timeScale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    std::uint64_t frame = 0;

private:
    float _unstepped = 0;
};

// The running application's frame clock.
namespace Time {

float DeltaTime();
float UnscaledDeltaTime();
double SinceStart();
double UnscaledSinceStart();
std::uint64_t FrameCount();
float Scale();

// Takes effect from the next frame on.
void SetScale(float scale);

}  // namespace Time

}  // namespace quenvald
