/*
 * Defines the buffer of samples that the synthesiser's stages pass along, with helpers to turn
 * seconds into samples and to add one sound to another.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/audio/sound_format.h"

namespace quenvald::synth {

using Samples = std::vector<float>;
using SoundFormat::SampleRate;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// Lengthens the mix where it is too short.
inline void MixInto(Samples& mix, const Samples& sound, double gain, std::size_t offset = 0) {
    // Returns before any resizing, so a mix that gets only zero gains stays empty.
    if (gain == 0) return;
    if (mix.size() < offset + sound.size()) mix.resize(offset + sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i)
        mix[offset + i] += sound[i] * static_cast<float>(gain);
}

}  // namespace quenvald::synth
