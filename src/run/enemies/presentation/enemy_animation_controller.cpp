/*
 * Turns an enemy's events into animator clips and its frame-to-frame movement into two blend
 * parameters. OnSpawn resets the remembered position, which LateUpdate then compares and renews.
 */
#include "run/enemies/presentation/enemy_animation_controller.h"

#include "platform/time/time.h"
#include "run/enemies/agent.h"

namespace quenvald {

void EnemyAnimationController::OnSpawn() {
    if (flipOnSpawn) visual->SetLocalScale({agent->direction.x < 0 ? -1 : 1, 1, 1});
    // The way from the last life's end to this one's start is no movement.
    _lastPos = Object().Position();
    targetAnimator->Play(enemy_clip::Spawn);
}

void EnemyAnimationController::OnCritHit() {
    if (useDamageAnimation) targetAnimator->Play(enemy_clip::CritHit);
}

void EnemyAnimationController::LateUpdate() {
    if (!useVelocity) return;
    const Vec2 position = Object().Position();
    if (!overrideVelocity) velocity = _lastPos - position;
    // Slowed time shortens the step per frame, so the animator keeps its last values meanwhile.
    if (Time::Scale() >= 1) {
        targetAnimator->SetFloat(enemy_clip::VelX, velocity.x);
        targetAnimator->SetFloat(enemy_clip::VelY, velocity.y);
    }
    // Also renewed while overridden or slowed, so that no leap builds up for later.
    _lastPos = position;
}

void EnemyAnimationController::Disabled() {
    visual->SetLocalScale(1);
}

void EnemyAnimationController::LoseShield(Symbol clip) {
    targetAnimator->Play(clip);
    targetAnimator->SetBool(enemy_clip::HasGunShield, false);
}

}  // namespace quenvald
