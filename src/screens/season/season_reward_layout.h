#pragma once

#include "platform/core/math.h"
#include "screens/season/season_track_item_controller.h"

namespace quenvald {

// Makes an object a reward's cell, in the colour of its track.
SeasonRewardController& BuildSeasonReward(SceneObject& root, SeasonTrackType track, Vec2 size);

}  // namespace quenvald
