#pragma once

#include "progression/catalog/game_mode.h"

namespace quenvald {

// Empties the atlas of the menu's pictures, and has those that come up in the middle of a fight rasterised with the
// run's first frame. The enemies' own are seen to when their pools are filled.
void PrewarmFightPictures(GameMode mode);

}  // namespace quenvald
