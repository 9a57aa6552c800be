/*
 * Turns the text of a pattern into timed notes with pitches in hertz. Each word except a bar line
 * takes one step: notes joined by "+" start together, "-" holds the latest ones and "." is a rest.
 * With steps of 0.5 s, "C4 - . G4" gives C4 at 0 s for 1 s, G4 at 1.5 s for 0.5 s, and a pattern
 * of 2 s.
 */
#include "synth/pattern.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace quenvald::synth {
namespace {

constexpr double LowestPitch = 20;
constexpr double HighestPitch = 10000;

// 0 for what is not a note's name.
double PitchOfName(std::string_view name) {
    // A letter's position is its distance from C in semitones. For "Eb4", E is at 4, so 4 - 9 is
    // -5, the flat makes it -6, and the pitch is about 311 Hz.
    constexpr std::string_view Keys = "C_D_EF_G_A_B";
    if (name.size() < 2 || name.size() > 3 || name.front() == '_') return 0;
    const std::size_t key = Keys.find(name.front());
    const int octave = name.back() - '0';
    if (key == Keys.npos || octave < 0 || octave > 9) return 0;

    int fromA4 = static_cast<int>(key) - 9 + (octave - 4) * 12;
    if (name.size() == 3) {
        if (name[1] != '#' && name[1] != 'b') return 0;
        fromA4 += name[1] == '#' ? 1 : -1;
    }
    return 440 * std::exp2(fromA4 / 12.0);
}

double PitchOf(const std::string& word) {
    const char* end = word.data() + word.size();
    double pitch = 0;
    // A plain number must fill the whole word; otherwise the name decides, and its 0 for failure
    // lies below the lowest pitch.
    if (std::from_chars(word.data(), end, pitch).ptr != end) pitch = PitchOfName(word);
    if (pitch >= LowestPitch && pitch <= HighestPitch) return pitch;
    throw std::invalid_argument("\"" + word + "\" is not a pitch");
}

}  // namespace

Pattern ParsePattern(const std::string& text, double stepSeconds) {
    Pattern pattern;
    std::size_t firstHeld = 0;
    int step = 0;

    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        if (word == "-") {
            for (std::size_t i = firstHeld; i < pattern.notes.size(); ++i)
                pattern.notes[i].length += stepSeconds;
        } else {
            // After a rest this equals the number of notes, so a following "-" lengthens nothing
            // and only passes time.
            firstHeld = pattern.notes.size();
            std::istringstream chord(word == "." ? "" : word);
            for (std::string name; std::getline(chord, name, '+');) {
                pattern.notes.push_back({step * stepSeconds, stepSeconds, PitchOf(name)});
            }
        }
        ++step;
    }
    // A note implies at least one step, so the length that ReadNotes divides by is not zero.
    if (pattern.notes.empty()) throw std::invalid_argument("has no note");
    pattern.seconds = step * stepSeconds;
    return pattern;
}

}  // namespace quenvald::synth
