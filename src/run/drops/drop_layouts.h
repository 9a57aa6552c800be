#pragma once

#include "platform/graphics/sprite.h"
#include "platform/scene/world.h"

namespace quenvald {

class AgentManager;
class CoinDropSpawner;

CoinDropSpawner& AddCoinDropSpawner(SceneObject& parent, AgentManager& agentManager);

// Has an EnemyDrop at its root. Placed where an enemy died, it pops up, shines, floats away and destroys itself.
const Template& LootDropTemplate();
// Has the picture of something that may drop rasterised ahead, at the size that the drop shows it.
void PrewarmLoot(Sprite icon);

}  // namespace quenvald
