#pragma once

#include <string>
#include <vector>

#include "synth/recipe.h"

namespace quenvald::synth {

struct Pattern {
    std::vector<Note> notes;
    double seconds = 0;
};

// Reads steps such as "C4 - . Eb4+G4 | 440". Throws std::invalid_argument for one that makes no sense.
Pattern ParsePattern(const std::string& text, double stepSeconds);

}  // namespace quenvald::synth
