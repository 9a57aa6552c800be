/*
 * Holds its object aloft at the top of a bounce. LateUpdate spots the turn from rising to falling
 * and starts Flap, which sets the height itself and feeds the animation a velocity. It then hands
 * control back and rests before another flap is allowed.
 */
#include "run/enemies/presentation/enemy_wing_flap.h"

#include "platform/core/random.h"
#include "platform/time/time.h"
#include "run/enemies/agent.h"
#include "run/enemies/behaviors/bounce.h"
#include "run/enemies/presentation/enemy_animation_controller.h"

namespace quenvald {
namespace {

constexpr float FirstFlapDelay = 0.5f;
constexpr float RestAfterFlap = 0.1f;
constexpr float FlapVelocity = -5;

}  // namespace

void EnemyWingFlap::OverrideMotion() {
    animationController->overrideVelocity = true;
}

void EnemyWingFlap::ResumeMotion() {
    bounceBehavior->velocityY = 0;
    animationController->overrideVelocity = false;
}

void EnemyWingFlap::Enabled() {
    _canFlap = false;
    _lastVel = 0;
    StartRoutine(AllowFlapAfter(FirstFlapDelay));
}

void EnemyWingFlap::LateUpdate() {
    const float velocity = bounceBehavior->velocityY;
    // A flap moves its enemy, and one that has been shot down falls without climbing again.
    if (_canFlap && _lastVel > 0 && velocity <= 0 && !agent->IsDead()) StartRoutine(Flap());
    // Kept up even while flaps are barred, so that a turn missed then is not acted on late.
    _lastVel = velocity;
}

void EnemyWingFlap::Disabled() {
    _canFlap = false;
    // A flap cut short never reaches ResumeMotion, so the animation gets its velocity back here.
    animationController->overrideVelocity = false;
}

Routine EnemyWingFlap::Flap() {
    _canFlap = false;
    OverrideMotion();
    onFlap.Raise();
    const float startY = Object().Position().y;
    const float duration = flapDuration + Random::Range(0.0f, flapDurationRandom);
    // Time passes at the enemy's own speed: at a multiplier of 0.5, a flap of 1 second takes 2.
    for (float t = 0; t < duration; t += Time::DeltaTime() * agent->speedMultiplier) {
        // The bounce goes on pulling it down during each frame. This has the last word.
        co_await EndOfFrame;
        const float lift = flapHeightCurve.Evaluate(t / duration) * flapHeight;
        // A lift below zero gives a vertical velocity of 5, any other -5.
        animationController->velocity = Vec2(agent->direction.x, lift < 0 ? -1 : 1) * FlapVelocity;
        // Read after the wait, so that sideways movement goes on and only the height is held.
        const Vec3 position = Object().Position();
        Object().SetPosition({position.x, startY + lift, position.z});
    }
    ResumeMotion();
    co_await AllowFlapAfter(RestAfterFlap);
}

Routine EnemyWingFlap::AllowFlapAfter(float seconds) {
    co_await Seconds(seconds);
    _canFlap = true;
}

}  // namespace quenvald
