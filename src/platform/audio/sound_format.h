#pragma once

#include <string>

// What the synthesiser writes and the game reads: WAV files of one 16-bit channel, with nothing but the plain header.
namespace quenvald::SoundFormat {

inline constexpr int SampleRate = 32000;
inline constexpr int BytesPerSample = 2;
inline constexpr int HeaderBytes = 44;

// "ui/tap.wav", then "ui/tap.2.wav" and so on, for variants counted from 0.
inline std::string VariantFile(const std::string& stem, int variant) {
    return variant == 0 ? stem + ".wav" : stem + "." + std::to_string(variant + 1) + ".wav";
}

}  // namespace quenvald::SoundFormat
