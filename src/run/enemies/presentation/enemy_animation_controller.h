#pragma once

#include "platform/animation/animator.h"
#include "run/enemies/presentation/enemy_clip_names.h"

namespace quenvald {

class Agent;

// Passes what happens to an enemy on to its animator: a clip for each hook, and how fast it is moving.
class EnemyAnimationController final : public Component {
public:
    Agent* agent = nullptr;
    // The model, which is mirrored as a whole.
    SceneObject* visual = nullptr;
    Animator* targetAnimator = nullptr;
    bool useVelocity = false;
    bool flipOnSpawn = false;
    bool useDamageAnimation = false;

    // The opposite of the last frame's displacement, unless someone else overrides it.
    Vec2 velocity{0};
    bool overrideVelocity = false;

    void OnSpawn();
    void OnIdle() { targetAnimator->Play(enemy_clip::Idle); }
    void OnBounce() { targetAnimator->Play(enemy_clip::Bounce); }
    void OnDeath() { targetAnimator->Play(enemy_clip::Death); }
    void OnCritHit();
    void OnHitMelee() { targetAnimator->Play(enemy_clip::HitMelee); }
    void OnHitHero() { targetAnimator->Play(enemy_clip::HitPlayer); }
    void OnMinionSpawned() { targetAnimator->Play(enemy_clip::SpawnMinion); }
    void OnLaunchProjectile() { targetAnimator->Play(enemy_clip::LaunchProjectile); }

    void OnGunShieldAdded() { targetAnimator->SetBool(enemy_clip::HasGunShield, true); }
    void OnShootBlocked() { targetAnimator->Play(enemy_clip::ShootBlocked); }
    void OnGunShieldDestroyed() { LoseShield(enemy_clip::GunShieldDestroyed); }
    void OnGrapple() { LoseShield(enemy_clip::Grapple); }

    void OnReadyFall() { targetAnimator->Play(enemy_clip::ReadyFall); }
    void OnFall() { targetAnimator->Play(enemy_clip::Fall); }
    void OnFallImpact() { targetAnimator->Play(enemy_clip::FallImpact); }
    void OnClimb() { targetAnimator->Play(enemy_clip::Climb); }

    // These show in colour and particles, not in the pose.
    void OnHitShoot() {}
    void OnFlameTick() {}

    void LateUpdate() override;
    void Disabled() override;

private:
    void LoseShield(Symbol clip);

    Vec2 _lastPos{0};
};

}  // namespace quenvald
