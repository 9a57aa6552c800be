#pragma once

#include "run/enemies/behaviors/agent_behavior_manager.h"

namespace quenvald {

class LinearMotionBehaviorData final : public MotionBehaviorData {
public:
    // Along each axis, in units a second.
    Vec2 speed{0};

    void Read(RecordReader& in) override;
};

struct LinearMotionInfo final : AgentBehavior {
    const LinearMotionBehaviorData* data = nullptr;
};

// Fliers: they go straight and rebound from all four sides of the arena.
class LinearMotionBehaviorManager final : public BehaviorManagerOf<LinearMotionInfo> {
public:
    void Update() override;
};

}  // namespace quenvald
