#pragma once

#include "synth/recipe.h"
#include "synth/samples.h"

namespace quenvald::synth {

// One note, from silence to silence. The seed decides the noise.
Samples RenderNote(const Instrument& instrument, double pitch, double heldSeconds, unsigned seed);

}  // namespace quenvald::synth
