#pragma once

#include "synth/recipe.h"
#include "synth/samples.h"

namespace quenvald::synth {

// One variant of a recipe, mixed and mastered.
Samples Render(const Recipe& recipe, int variant);

}  // namespace quenvald::synth
