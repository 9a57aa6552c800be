#include "synth/voice.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace quenvald::synth {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
// Overtones fade out on their way up to here, so none folds back or turns shrill.
constexpr double HighestOvertone = 9000;
constexpr int Overtones = 8;

// White noise through a band-pass filter that can glide, about as loud as a sine wherever the band lies.
class NoiseBand final {
public:
    NoiseBand(double width, unsigned seed) : _width(width), _random(seed) {}

    double Next(double centre) {
        const double g = std::tan(Turn / 2 * std::min(centre, HighestOvertone) / SampleRate);
        const double white = static_cast<double>(_random()) / std::mt19937::max() * 2 - 1;
        // Two stages, since one leaves a hiss above a low rumble.
        return _second.Filter(_first.Filter(white, g, _width), g, _width) * std::sqrt(1.5 / (g * _width));
    }

private:
    struct Stage {
        double band = 0;
        double low = 0;

        double Filter(double input, double g, double width) {
            const double output = (band + g * (input - low)) / (1 + g * (g + width));
            band = 2 * output - band;
            low += 2 * g * output;
            return output * width;
        }
    };

    double _width;
    std::mt19937 _random;
    Stage _first;
    Stage _second;
};

// Adds every `stride`th harmonic, each `falloff` times as strong as the one before.
double Harmonics(double phase, double pitch, int stride, double falloff) {
    double sum = std::sin(phase);
    double strength = 1;
    for (int harmonic = 1 + stride; harmonic <= Overtones; harmonic += stride) {
        strength *= falloff;
        sum += std::sin(phase * harmonic) * strength * std::max(0.0, 1 - pitch * harmonic / HighestOvertone);
    }
    return sum;
}

// `fall` goes from 1 to 0 as the note dies: what is struck loses its overtones first.
double Tone(const Instrument& instrument, double phase, double pitch, double fall) {
    const double richness = instrument.brightness / (1 + instrument.brightness);
    switch (instrument.wave) {
        case Wave::Triangle:
            return Harmonics(phase, pitch, 2, 0.35 * richness);
        case Wave::Reed:
            return Harmonics(phase, pitch, 1, richness);
        case Wave::Pluck:
            return Harmonics(phase, pitch, 1, 1.25 * richness * std::sqrt(fall));
        case Wave::Bell:
            return std::sin(phase + instrument.brightness * fall * std::sin(phase * instrument.ratio));
        default:
            return std::sin(phase);
    }
}

double SmoothRise(double t) {
    return t < 1 ? t * t * (3 - 2 * t) : 1;
}

}  // namespace

Samples RenderNote(const Instrument& instrument, double pitch, double heldSeconds, unsigned seed) {
    const double fallsAt = std::max(instrument.attack, instrument.sustain ? heldSeconds : 0);
    const double seconds = fallsAt + instrument.decay;
    NoiseBand noise(instrument.brightness, seed);
    double phase = 0;

    Samples samples(SampleCount(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double fallen = std::max(0.0, time - fallsAt) / instrument.decay;
        const double fall = std::exp(-3 * fallen) * (1 - fallen);

        // A slide does most of its way early, while the note is still loud.
        const double left = 1 - time / seconds;
        const double semitones =
            instrument.slide * (1 - left * left) + instrument.vibrato * std::sin(Turn * instrument.vibratoRate * time);
        const double now = pitch * std::exp2(semitones / 12);

        const double value = instrument.wave == Wave::Noise ? noise.Next(now) : Tone(instrument, phase, now, fall);
        samples[i] = static_cast<float>(value * SmoothRise(time / instrument.attack) * fall);
        phase += Turn * now / SampleRate;
    }
    return samples;
}

}  // namespace quenvald::synth
