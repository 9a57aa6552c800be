#pragma once

#include "run/enemies/behaviors/agent_behavior_manager.h"

namespace quenvald {

class AgentManager;
class Spawner;

// The children fan out from `startAngle` over `spreadAngle`, in degrees anticlockwise from the right.
class SplitBehaviorData final : public CustomBehaviorData {
public:
    const AgentData* agent = nullptr;
    // Each child's share of the parent's full hit points.
    float hpMultiplier = 0.5f;
    float spreadAngle = 10;
    int splitCount = 2;
    float startAngle = 0;
    float originOffset = 25;
    // The upward kick of a bouncing child that leaves straight up.
    float impulseForce = 350;

    void GetAgentSpawnCount(AgentSpawnCounts& counts) const override { SplitAgentCountRecursive(counts); }
    void SplitAgentCountRecursive(AgentSpawnCounts& counts) const;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

struct SplitBehavior final : AgentBehavior {
    Signal<> onSplit;
    const SplitBehaviorData* data = nullptr;
};

// Breaks an enemy into smaller ones at the moment of its death. The stage is not won until they are gone too.
class SplitBehaviorManager final : public BehaviorManagerOf<SplitBehavior> {
public:
    AgentManager* agentManager = nullptr;
    Spawner* spawner = nullptr;

private:
    void Died(SplitBehavior& behavior) override;
};

}  // namespace quenvald
