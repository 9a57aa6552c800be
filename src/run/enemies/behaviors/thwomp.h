#pragma once

#include "platform/animation/curve.h"
#include "run/enemies/behaviors/agent_behavior_manager.h"

namespace quenvald {

class ThwompBehaviorData final : public CustomBehaviorData {
public:
    // How near the hero must be, sideways, for it to drop.
    float detectionDistance = 0;
    float mass = 0;
    float upSpeed = 0;
    float delayBeforeUp = 0;
    float cooldownTime = 0;

    void Read(RecordReader& in) override;
};

enum class ThwompState { Ready = 0, Down = 1, Pause = 2, Up = 3, Cooldown = 4 };

class ThwompBehavior final : public AgentBehavior {
public:
    // One for entering each state, in their order.
    Signal<> onReady;
    Signal<> onFall;
    Signal<> onImpact;
    Signal<> onClimb;
    Signal<> onCooldown;

    const ThwompBehaviorData* data = nullptr;
    float pauseTime = 0;
    float velocityY = 0;
    float originY = 0;
    float fallTimer = 0;

    ThwompState State() const { return _state; }
    void SetState(ThwompState state);

private:
    ThwompState _state = ThwompState::Cooldown;
};

// Crushers: they wait until the hero is below, drop, rest and climb back. Between drops their mover has them.
class ThwompBehaviorManager final : public BehaviorManagerOf<ThwompBehavior> {
public:
    Signal<> onImpact;
    SceneObject* hero = nullptr;
    // A factor on the fall's speed, by the seconds since it began.
    Curve dropMovement{{0, 1}};

    void Update() override;

private:
    void Registered(ThwompBehavior& behavior) override;
    void Advance(ThwompBehavior& behavior, float step);
    void Fall(ThwompBehavior& behavior, float step, float& y);
    static void Climb(ThwompBehavior& behavior, float step, float& y);
};

}  // namespace quenvald
