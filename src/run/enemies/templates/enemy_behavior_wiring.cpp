/*
 * Adds behaviours to a built enemy and joins their signals to what shows them: clips, particles,
 * colours and sounds. WireBehaviors gives every enemy splitting and bouncing, then adds the
 * crusher's or the shooter's set as the look asks. The rig has to be complete beforehand, because
 * its body, jelly, muzzle and aiming line are handed to the new components here.
 */
#include "platform/effects/line_renderer.h"
#include "run/enemies/agent.h"
#include "run/enemies/behaviors/bounce.h"
#include "run/enemies/behaviors/shooter.h"
#include "run/enemies/behaviors/split.h"
#include "run/enemies/behaviors/thwomp.h"
#include "run/enemies/presentation/enemy_aim_line.h"
#include "run/enemies/presentation/enemy_animation_controller.h"
#include "run/enemies/presentation/enemy_feedback.h"
#include "run/enemies/presentation/enemy_wind_up.h"
#include "run/enemies/presentation/enemy_wing_flap.h"
#include "run/enemies/presentation/random_ball_color.h"
#include "run/enemies/presentation/slime_squish_effect.h"
#include "run/enemies/templates/enemy_clips.h"
#include "run/enemies/templates/enemy_rig.h"
#include "run/enemies/templates/enemy_template.h"
#include "run/enemies/templates/enemy_wiring.h"

namespace quenvald {
namespace {

using Relay = EnemyAnimationController;

void WireBounce(const WiredEnemy& enemy) {
    auto& bounce = enemy.root.Add<BounceBehavior>();
    bounce.onBounce.Subscribe(enemy.relay, &Relay::OnBounce);
    bounce.onBounce.Subscribe(enemy.feedback, &EnemyFeedback::OnBounce);

    if (enemy.look.isJelly) {
        // The rig has a jelly node only for such a look, so the squish must stay behind the same
        // condition.
        auto& squish = enemy.root.Add<SlimeSquishEffect>();
        squish.slimeBody = enemy.rig.body;
        squish.jelly = enemy.rig.jelly;
        squish.squishImpactDuration = 0.06f;
        squish.doSquish = true;
        bounce.onBounce.Subscribe(squish, &SlimeSquishEffect::DoGroundSquish);
        // Only jellies draw a new shade, and they do so at each spawn rather than once at wiring,
        // so a reused enemy changes colour.
        enemy.agent.onSpawn.Subscribe(enemy.colors, &RandomBallColor::RandomizeBodyColor);
    }
    if (const auto& numbers = enemy.look.flap) {
        auto& flap = enemy.root.Add<EnemyWingFlap>();
        flap.agent = &enemy.agent;
        flap.bounceBehavior = &bounce;
        flap.animationController = &enemy.relay;
        flap.flapDuration = numbers->duration;
        flap.flapDurationRandom = numbers->durationRandom;
        flap.flapHeight = numbers->height;
        // Pairs of time and height, both as fractions. The curve dips to -0.4 before it rises and
        // ends at 1, not back at 0.
        flap.flapHeightCurve = {{0, 0}, {0.15f, -0.4f}, {0.35f, 0.6f}, {0.52f, 0}, {0.72f, 1}, {0.86f, 0.7f}, {1, 1}};
        enemy.SoundOn(flap.onFlap, "enemy/wing_flap");
    }
}

void WireCrusher(const WiredEnemy& enemy) {
    auto& crusher = enemy.root.Add<ThwompBehavior>();
    crusher.onReady.Subscribe(enemy.relay, &Relay::OnReadyFall);
    crusher.onFall.Subscribe(enemy.relay, &Relay::OnFall);
    enemy.SoundOn(crusher.onFall, "enemy/crusher_warning");
    crusher.onImpact.Subscribe(enemy.relay, &Relay::OnFallImpact);
    crusher.onImpact.Subscribe(enemy.feedback, &EnemyFeedback::OnCrusherImpact);
    crusher.onClimb.Subscribe(enemy.relay, &Relay::OnClimb);
    // The first cooldown begins with its life, while it is still popping up.
    crusher.onCooldown.Subscribe(enemy.relay, [&relay = enemy.relay] {
        // Spawn passes to Idle by itself when it ends, so skipping the call here loses nothing,
        // while making it would cut the popping up short.
        if (relay.targetAnimator->CurrentClip() != enemy_clip::Spawn) relay.OnIdle();
    });
}

void WireShooter(const WiredEnemy& enemy) {
    auto& shooter = enemy.root.Add<ProjectileBehavior>();
    shooter.spawnLocator = enemy.rig.muzzle;
    shooter.onProjectile.Subscribe(enemy.relay, &Relay::OnLaunchProjectile);
    // The muzzle's position is read at each shot, not at wiring, because it moves with the enemy
    // and its turret.
    shooter.onProjectile.Subscribe(
        shooter, [&feedback = enemy.feedback, muzzle = enemy.rig.muzzle] { feedback.OnShot(muzzle->Position()); });

    auto& windUp = enemy.root.Add<EnemyWindUp>();
    windUp.shooter = &shooter;
    shooter.onCooldown.Subscribe(windUp, &EnemyWindUp::Arm);
    enemy.agent.onDeath.Subscribe(windUp, &EnemyWindUp::Disarm);
    // Puts the attack layer back to rest, so that a wind-up does not play on over the death clip,
    // which is in another layer.
    enemy.PlayOn(enemy.agent.onDeath, enemy_clip::Holstered);
    enemy.PlayOn(windUp.onWindUp, enemy_clip::WindUp);
    enemy.SoundOn(windUp.onWindUp, "enemy/aim_warning", 0.6f);

    // The aiming line, reticle and muzzle exist only for a look with a muzzle, which is the
    // condition WireBehaviors calls this under. The turret may still be null.
    SceneObject& scope = enemy.rig.aimLine->Object();
    auto& aim = scope.Add<EnemyAimLine>();
    aim.animator = &scope.Add<Animator>(AimLineClips());
    aim.reticle = enemy.rig.reticle;
    aim.barrel = enemy.rig.turret;
    shooter.onCooldown.Subscribe(aim, &EnemyAimLine::OnCooldown);
    shooter.onAim.Subscribe(aim, &EnemyAimLine::OnAim);
    shooter.onLock.Subscribe(aim, &EnemyAimLine::OnLock);
    shooter.onProjectile.Subscribe(aim, &EnemyAimLine::OnShoot);
    // A death can fall between aiming and shooting, when no shot would come to end the line.
    enemy.agent.onDeath.Subscribe(aim, &EnemyAimLine::Hide);
    enemy.PlayOn(shooter.onLock, enemy_clip::WindUp);
    enemy.SoundOn(shooter.onAim, "enemy/aim_warning");
    enemy.SoundOn(shooter.onLock, "enemy/aim_lock");
}

}  // namespace

void WireBehaviors(const WiredEnemy& enemy) {
    enemy.root.Add<SplitBehavior>().onSplit.Subscribe(enemy.feedback, &EnemyFeedback::OnSplit);
    WireBounce(enemy);
    if (enemy.look.isCrusher) WireCrusher(enemy);
    if (enemy.look.muzzle) WireShooter(enemy);
}

}  // namespace quenvald
