#pragma once

#include <span>

namespace quenvald {

class SceneObjectPoolGroup;
class StageData;

// Builds ahead as many enemies of each template as the stage that has most of them spawns in all, split children
// included, so that none is built during a fight. Their pictures are made ready too.
void PopulateAgentPools(SceneObjectPoolGroup& pools, std::span<const StageData* const> stages);

}  // namespace quenvald
