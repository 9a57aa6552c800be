#pragma once

#include "platform/animation/curve.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace quenvald {

class Agent;
struct BounceBehavior;
class EnemyAnimationController;

// Lets a bouncing enemy hang in the air at the top of each bounce, beating its wings, before it drops again.
class EnemyWingFlap final : public Component {
public:
    Agent* agent = nullptr;
    BounceBehavior* bounceBehavior = nullptr;
    EnemyAnimationController* animationController = nullptr;

    float flapDuration = 1;
    float flapDurationRandom = 0;
    // Over 0..1 of the flap, in multiples of the height.
    Curve flapHeightCurve;
    float flapHeight = 0.1f;

    Signal<> onFlap;

    // Takes over the animation's velocity.
    void OverrideMotion();
    // Hands it back, and lets the enemy fall from rest.
    void ResumeMotion();

    void Enabled() override;
    void LateUpdate() override;
    void Disabled() override;

private:
    Routine Flap();
    Routine AllowFlapAfter(float seconds);

    float _lastVel = 0;
    bool _canFlap = true;
};

}  // namespace quenvald
