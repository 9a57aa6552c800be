#pragma once

#include <span>

#include "run/enemies/agent.h"

// What the three elements leave on an enemy. Each sits beside an Agent and acts on that.

namespace quenvald {

// Only tells the enemy's looks about lightning; the ability deals the damage.
class LightningDebuff final : public Component {
public:
    // With the places of the enemies that a chain from this one has reached.
    Signal<std::span<const Vec3>> OnPropagate;
    Signal<> onHit;
    Signal<> onPropagatedHit;

    void Hit() { onHit.Raise(); }
    void PropagateHit() { onPropagatedHit.Raise(); }
    void Propagate(std::span<const Vec3> destinations) { OnPropagate.Raise(destinations); }
};

// A debuff that lasts, on the frame clock. It is off at first and whenever its enemy is back in the pool.
class LastingDebuff : public Component {
public:
    Signal<> onActivated;
    Signal<> onDeactivated;

    bool IsActive() const { return IsComponentEnabled(); }
    // An enemy that has died takes no new debuff.
    void SetIsActive(bool active);

    void Attached() final { SetComponentEnabled(false); }
    void Disabled() final { SetIsActive(false); }

protected:
    Agent& Victim() const { return Object().Get<Agent>(); }
    virtual void WoreOff() = 0;
};

// A burn that is not infinite deals one tick more than its count.
class FlameDebuff final : public LastingDebuff {
public:
    Signal<> onDamage;

    // A burn that is running keeps its rhythm.
    void Restart(float tickInterval, int damageValue, bool isInfinite, int tickCount);

    void Update() override;

private:
    void WoreOff() override { _nextTick = 0; }

    float _nextTick = 0;
    float _tickInterval = 0;
    int _tickCount = 0;
    int _damageValue = 0;
    bool _isInfinite = false;
};

class FrostDebuff final : public LastingDebuff {
public:
    void Restart(float duration, bool infinite, float speedMultiplier);

    void Update() override;

private:
    void WoreOff() override { Victim().speedMultiplier = 1; }

    float _duration = 0;
    bool _isInfinite = false;
};

}  // namespace quenvald
