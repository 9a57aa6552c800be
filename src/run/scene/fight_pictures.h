#pragma once

#include "progression/catalog/game_mode.h"

namespace quenvald {

class SceneObject;

// Has the pictures and glyphs that come up in the middle of a fight rasterised during the run's first frames, while its
// opening panel is up. The enemies' own are seen to when their pools are filled.
void PrewarmFightPictures(GameMode mode);
// The same for the digits of every label in a part of the head-up display, also while a punch blows them up by as much
// as this.
void PrewarmCounters(const SceneObject& view, float largestScale = 1);

}  // namespace quenvald
