#pragma once

#include "platform/animation/animation_set.h"

namespace quenvald {

class EnemyTemplate;

// All that an enemy with this look can play. The body's pose, its flinching, its attack, its shield and the ceaseless
// motion of its limbs are layers of their own, so that a hit never cuts a warning short.
Animations MakeEnemyClips(const EnemyTemplate& look);

// For the object of an aiming line.
Animations AimLineClips();

}  // namespace quenvald
