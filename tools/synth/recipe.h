#pragma once

#include <iosfwd>
#include <vector>

namespace quenvald::synth {

enum class Wave { Sine, Triangle, Reed, Pluck, Bell, Noise };

// How a layer's notes sound. content/sound/README.md explains the fields.
struct Instrument {
    Wave wave = Wave::Sine;
    double attack = 0.005;
    double decay = 0.2;
    bool sustain = false;
    double slide = 0;
    double vibrato = 0;
    double vibratoRate = 5.5;
    double brightness = 1;
    double ratio = 2;
};

// In seconds and hertz.
struct Note {
    double start = 0;
    double length = 0;
    double pitch = 0;
};

struct Layer {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1;
    double echo = 0;
    double reverb = 0;
};

// A sound as its file describes it, with beats turned into seconds and the patterns of a loop written out in full.
struct Recipe {
    std::vector<Layer> layers;
    std::vector<double> variants{0};
    double loudness = -20;
    double echoDelay = 0;
    // 0 for a sound that plays once.
    double loopSeconds = 0;
};

// Throws an exception whose message names the faulty field.
Recipe ReadRecipe(std::istream& text);

}  // namespace quenvald::synth
