#pragma once

#include "platform/scene/world.h"

namespace quenvald {

class AgentManager;
class CoinDropSpawner;

CoinDropSpawner& AddCoinDropSpawner(SceneObject& parent, AgentManager& agentManager);

// Has an EnemyDrop at its root. Placed where an enemy died, it pops up, shines, floats away and destroys itself.
const Template& LootDropTemplate();

}  // namespace quenvald
