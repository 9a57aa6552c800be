#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/audio/sound_format.h"

namespace quenvald {

// Turns a stream of samples down the moment it would pass the ceiling, and gently up again afterwards. What stays
// below the ceiling passes unchanged.
class Limiter final {
public:
    static constexpr float Ceiling = 0.89f;

    void Process(std::span<float> samples) {
        for (float& sample : samples) {
            _level = std::max({std::abs(sample), _level * Release, Ceiling});
            sample *= Ceiling / _level;
        }
    }

private:
    static constexpr float ReleaseSeconds = 0.2f;
    static constexpr float Release = 1 - 1 / (ReleaseSeconds * SoundFormat::SampleRate);

    float _level = Ceiling;
};

}  // namespace quenvald
