#pragma once

#include "run/enemies/behaviors/agent_behavior_manager.h"

namespace quenvald {

// A bounce rises about bounciness² / (2 × gravity), whatever the mass; the mass sets how fast it runs.
class BounceBehaviorData final : public MotionBehaviorData {
public:
    float mass = 0.6f;
    float horizontalSpeed = 50;
    // The upward speed after the floor.
    float bounciness = 100;
    // In degrees a frame, for the agent's rotation target.
    float rotationSpeed = 2.5f;

    void Read(RecordReader& in) override;
};

struct BounceBehavior final : AgentBehavior {
    Signal<> onBounce;
    float velocityY = 0;
    const BounceBehaviorData* data = nullptr;
};

// Bouncers: they fall, spring up from the floor and turn round at the side walls. There is no ceiling.
class BounceBehaviorManager final : public BehaviorManagerOf<BounceBehavior> {
public:
    // With the bouncer's radius.
    Signal<float> onBounce;

    void Update() override;

private:
    void Move(BounceBehavior& behavior, float step);
    void Removed(BounceBehavior& behavior) override;
};

}  // namespace quenvald
