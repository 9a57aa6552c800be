#pragma once

#include <vector>

#include "progression/catalog/spawn_data.h"
#include "run/enemies/behaviors/agent_behavior_manager.h"

namespace quenvald {

// The data of an enemy that calls in others. No enemy does so yet: its manager only keeps track of who has it.
class SpawnerBehaviorData final : public CustomBehaviorData {
public:
    bool useInterval = false;
    bool rate = false;
    std::vector<SpawnData> intervalSpawnList;
    bool useDeath = false;
    std::vector<SpawnData> deathSpawnList;

    void Read(RecordReader& in) override;
};

struct SpawnerBehavior final : AgentBehavior {
    Signal<> onSpawn;
    const SpawnerBehaviorData* data = nullptr;
    float nextSpawnTime = 0;
};

class SpawnerBehaviorManager final : public BehaviorManagerOf<SpawnerBehavior> {
public:
    SpawnerBehaviorManager() : BehaviorManagerOf(&Agent::OnDestroyed) {}
};

}  // namespace quenvald
