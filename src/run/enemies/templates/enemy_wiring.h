#pragma once

#include "platform/animation/animation_set.h"

namespace quenvald {

class Agent;
class EnemyTemplate;
struct EnemyRig;

// Gives an agent its behaviours, debuffs and presentation, and binds each of their hooks to what shows and sounds it.
void WireEnemy(Agent& agent, const EnemyTemplate& look, const EnemyRig& rig, Animations clips);

}  // namespace quenvald
