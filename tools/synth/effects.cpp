#include "synth/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace quenvald::synth {
namespace {

// Repeats a sound for `length` samples, each repeat fainter and duller than the last.
Samples Repeats(const Samples& sound, std::size_t delay, float feedback, std::size_t length) {
    constexpr float Clarity = 0.6f;
    Samples repeats(length);
    float dulled = 0;
    for (std::size_t i = 0; i + delay < length; ++i) {
        const float input = (i < sound.size() ? sound[i] : 0) + repeats[i] * feedback;
        dulled += (input - dulled) * Clarity;
        repeats[i + delay] = dulled;
    }
    return repeats;
}

// An all-pass filter: smears single reflections without colouring them.
void Diffuse(Samples& sound, std::size_t delay) {
    constexpr float Amount = 0.6f;
    Samples line(delay);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = sound[i] + delayed * Amount;
        sound[i] = delayed - line[i % delay] * Amount;
    }
}

}  // namespace

Samples Echo(const Samples& sound, double delaySeconds) {
    constexpr float Feedback = 0.35f;
    constexpr std::size_t AudibleRepeats = 8;
    const std::size_t delay = SampleCount(delaySeconds);
    return Repeats(sound, delay, Feedback, sound.size() + delay * AudibleRepeats);
}

Samples Reverb(const Samples& sound) {
    constexpr double TailSeconds = 1.5;
    constexpr float Feedback = 0.8f;
    // Primes, so that the reflections never line up into a pitch.
    constexpr std::array<std::size_t, 6> Walls{809, 929, 1031, 1129, 1237, 1361};
    constexpr std::array<std::size_t, 3> Diffusers{401, 163, 59};

    Samples room;
    for (const std::size_t delay : Walls) {
        MixInto(room, Repeats(sound, delay, Feedback, sound.size() + SampleCount(TailSeconds)), 1.5 / Walls.size());
    }
    for (const std::size_t delay : Diffusers)
        Diffuse(room, delay);
    return room;
}

void RemoveRumble(Samples& sound) {
    // A corner near 25 Hz.
    constexpr double Follow = 0.005;
    constexpr double SettlingSeconds = 0.05;
    sound.resize(sound.size() + SampleCount(SettlingSeconds));
    double rumble = 0;
    for (float& sample : sound) {
        rumble += (sample - rumble) * Follow;
        sample -= static_cast<float>(rumble);
    }
}

void WrapAround(Samples& sound, std::size_t loopLength) {
    for (std::size_t i = loopLength; i < sound.size(); ++i)
        sound[i % loopLength] += sound[i];
    sound.resize(loopLength);
}

void SetLoudness(Samples& sound, double decibels, std::size_t window) {
    // A little under full scale, like the game's limiter, so that the file plays as it was written.
    constexpr double Ceiling = 0.89;

    double energy = 0;
    double mostEnergy = 0;
    double peak = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i] - (i >= window ? sound[i - window] * sound[i - window] : 0);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max<double>(peak, std::abs(sound[i]));
    }

    const double rms = std::sqrt(mostEnergy / window);
    const double gain = std::pow(10, decibels / 20) / rms;
    // Rounding the peaks off instead would distort them, and a loop's many peaks would buzz.
    if (peak * gain > Ceiling) {
        throw std::runtime_error(fmt::format("loudness: {} would clip; this sound takes at most {:.1f}", decibels,
                                             20 * std::log10(Ceiling * rms / peak)));
    }
    for (float& sample : sound)
        sample = static_cast<float>(sample * gain);
}

void TrimTail(Samples& sound) {
    constexpr float Faintest = 0.001f;
    constexpr double FadeSeconds = 0.01;

    while (sound.size() > 1 && std::abs(sound.back()) < Faintest)
        sound.pop_back();
    const std::size_t fade = std::min(sound.size(), SampleCount(FadeSeconds));
    for (std::size_t i = 0; i < fade; ++i)
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace quenvald::synth
