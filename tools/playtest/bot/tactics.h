#pragma once

#include "platform/core/random.h"
#include "playtest/bot/eyes.h"

namespace quenvald {

// How fast the bot's finger travels, in arena units a second.
inline constexpr float FingerSpeed = 520;

// Where to stand next: out of the way of whatever comes down within the second, and if possible under an enemy. It
// misjudges speeds a little and keeps only the most pressing dangers in mind, so a crowd catches it out.
float ChoosePlace(const Glance& glance, const Rect& hero, float lastChoice, RandomGenerator& whim);

}  // namespace quenvald
