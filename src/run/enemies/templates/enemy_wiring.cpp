/*
 * Joins an agent's signals to the components that animate, colour and sound them. WireEnemy adds
 * the four shared components, gives them their references into the rig, and hands all of it as one
 * WiredEnemy to a helper for each concern. The helpers add further components and subscribe them,
 * after which the signals alone drive the presentation. The WiredEnemy and the rig are only needed
 * during the wiring, so a handler must capture the components themselves and not the bundle.
 */
#include "run/enemies/templates/enemy_wiring.h"

#include "platform/core/random.h"
#include "platform/effects/line_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/text/world_label.h"
#include "run/arena/arena.h"
#include "run/enemies/agent.h"
#include "run/enemies/debuffs/debuffs.h"
#include "run/enemies/presentation/enemy_animation_controller.h"
#include "run/enemies/presentation/enemy_feedback.h"
#include "run/enemies/presentation/enemy_grow.h"
#include "run/enemies/presentation/enemy_hp_bar.h"
#include "run/enemies/presentation/enemy_in_view.h"
#include "run/enemies/presentation/enemy_look_at_player.h"
#include "run/enemies/presentation/enemy_shadow.h"
#include "run/enemies/presentation/enemy_shield.h"
#include "run/enemies/presentation/hp_bar_renderer.h"
#include "run/enemies/presentation/lightning_trail_vfx.h"
#include "run/enemies/presentation/random_ball_color.h"
#include "run/enemies/templates/enemy_rig.h"
#include "run/enemies/templates/enemy_template.h"

namespace quenvald {
namespace {

using Relay = EnemyAnimationController;

void WireLifeAndDeath(const WiredEnemy& enemy) {
    Agent& agent = enemy.agent;
    // Spawn signals restart the presentation, so whatever has to be fresh for each life belongs on
    // onSpawn rather than in the wiring, which runs once per built agent.
    agent.onSpawn.Subscribe(enemy.relay, &Relay::OnSpawn);
    agent.onSpawn.Subscribe(enemy.feedback, &EnemyFeedback::OnSpawn);
    // Or a formation would beat its wings as one.
    agent.onSpawn.Subscribe(agent,
                            [&animator = enemy.animator] { animator.speed = Random::Cosmetic().Range(0.92f, 1.08f); });
    agent.onHighlight.Subscribe(enemy.feedback, &EnemyFeedback::OnHighlight);
    agent.onDrop.Subscribe(enemy.feedback, &EnemyFeedback::OnDrop);
    agent.OnHeroAttacked.Subscribe(enemy.relay, &Relay::OnHitHero);

    agent.onDeath.Subscribe(enemy.relay, &Relay::OnDeath);
    // The handler is chosen here, once, so a later change of the look would not alter how this
    // enemy dies.
    agent.onDeath.Subscribe(enemy.feedback, enemy.look.isBoss ? &EnemyFeedback::OnBossDeath : &EnemyFeedback::OnDeath);
    if (!enemy.look.isBoss) return;
    // From here on only bosses are wired. The animator's events are not filtered here, so each one
    // reaches both the blast and the same colour handler that an ordinary hit uses.
    enemy.animator.onEvent.Subscribe(enemy.feedback, &EnemyFeedback::OnBossBlast);
    enemy.animator.onEvent.Subscribe(enemy.colors, &RandomBallColor::OnHitShoot);
    agent.OnDestroyed.Subscribe(enemy.feedback, &EnemyFeedback::OnBossGone);
}

void WireHits(const WiredEnemy& enemy) {
    Agent& agent = enemy.agent;
    agent.onHitSHoot.Subscribe(enemy.colors, &RandomBallColor::OnHitShoot);
    agent.onHitSHoot.Subscribe(enemy.feedback, &EnemyFeedback::OnHit);
    enemy.PlayOn(agent.onHitSHoot, enemy_clip::Flinch);
    agent.onCriticalHit.Subscribe(enemy.relay, &Relay::OnCritHit);
    agent.onCriticalHit.Subscribe(enemy.feedback, &EnemyFeedback::OnCriticalHit);

    // The bar sits on the root but draws through the rig's renderer and label. It is refreshed on
    // spawn as well as on damage, since death hides it.
    auto& bar = enemy.root.Add<EnemyHpBar>();
    bar.agent = &agent;
    bar.hpBar = enemy.rig.hpBar;
    bar.hpText = enemy.rig.hpText;
    agent.onSpawn.Subscribe(bar, &EnemyHpBar::UpdateHpBar);
    agent.onDamaged.Subscribe(bar, &EnemyHpBar::TakeDamage);
    agent.onDeath.Subscribe(bar, &EnemyHpBar::HideBar);

    // Read allows no growth below 1, so this leaves out exactly the looks that keep their size.
    // Anything added below applies to growing enemies only.
    if (enemy.look.growth <= 1) return;
    auto& grow = enemy.rig.figure->Add<EnemyGrow>();
    grow.agent = &agent;
    grow.maxSize = enemy.look.growth;
    // The curve is a straight line between its two keys: an input of 0.4 gives 0.5, and the full 1
    // is already reached at 0.8.
    grow.scaleCurve = Curve::Linear({{0, 0}, {0.8f, 1}});
    agent.onDamaged.Subscribe(grow, &EnemyGrow::GrowSize);
    // The size follows onDamaged while this feedback follows the hit signal, so damage that raises
    // no hit can change the size without it.
    agent.onHitSHoot.Subscribe(enemy.feedback, &EnemyFeedback::OnGrow);
}

// Every enemy has one, so that no shield, whoever is given it, can make a stage unwinnable.
void WireShield(const WiredEnemy& enemy) {
    Agent& agent = enemy.agent;
    auto& shield = enemy.root.Add<EnemyShield>();
    shield.agent = &agent;
    shield.strength = enemy.look.shieldStrength;
    // This is null for a look without cracks.
    shield.cracks = enemy.rig.cracks;
    agent.onGunShieldAdded.Subscribe(shield, &EnemyShield::Restore);
    agent.onGunShieldAdded.Subscribe(enemy.relay, &Relay::OnGunShieldAdded);
    agent.onShootBlocked.Subscribe(enemy.relay, &Relay::OnShootBlocked);
    agent.onShootBlocked.Subscribe(enemy.feedback, &EnemyFeedback::OnShootBlocked);
    agent.onShootBlocked.Subscribe(shield, &EnemyShield::Block);
    // A break is reported by the shield and not by the agent: blocked shots go to
    // EnemyShield::Block, and the shield's own onBroken leads to the relay and the feedback.
    shield.onBroken.Subscribe(enemy.relay, &Relay::OnGunShieldDestroyed);
    shield.onBroken.Subscribe(enemy.feedback, &EnemyFeedback::OnShieldBroken);
}

void WireElements(const WiredEnemy& enemy) {
    auto& flame = enemy.root.Add<FlameDebuff>();
    auto& frost = enemy.root.Add<FrostDebuff>();
    // The two passes make four subscriptions. The flag is captured by value, so the handlers of
    // the first pass keep true for activation and those of the second keep false for deactivation.
    for (const bool on : {true, false}) {
        (on ? flame.onActivated : flame.onDeactivated)
            .Subscribe(flame, [&colors = enemy.colors, &feedback = enemy.feedback, on] {
                colors.DebuffFlame(on);
                feedback.SetBurning(on);
            });
        (on ? frost.onActivated : frost.onDeactivated)
            .Subscribe(frost, [&colors = enemy.colors, &feedback = enemy.feedback, on] {
                colors.DebuffFrost(on);
                feedback.SetFrozen(on);
            });
    }
    flame.onDamage.Subscribe(enemy.relay, &Relay::OnFlameTick);
    // The burn sounds at a quarter of SoundOn's default volume of 1.
    enemy.SoundOn(flame.onDamage, "weapon/burn", 0.25f);

    auto& lightning = enemy.root.Add<LightningDebuff>();
    auto& trail = enemy.root.Add<LightningTrailVfx>();
    trail.lightningDebuff = &lightning;
    trail.lightningLineRenderer = enemy.rig.lightning;
    trail.randomBallColor = &enemy.colors;
    lightning.onHit.Subscribe(enemy.feedback, &EnemyFeedback::OnShocked);
    // Direct and propagated hits share the shock feedback, but only a propagated one flashes the
    // trail.
    lightning.onPropagatedHit.Subscribe(enemy.feedback, &EnemyFeedback::OnShocked);
    lightning.onPropagatedHit.Subscribe(trail, &LightningTrailVfx::Flash);
}

void WireEyesAndShadow(const WiredEnemy& enemy) {
    // The rig must supply a shadow for every look, since it is used here without a check.
    auto& shadow = enemy.rig.shadow->Object().Add<EnemyShadow>();
    shadow.sprite = enemy.rig.shadow;
    shadow.enemyTransform = &enemy.root;
    shadow.bottomColor = White.WithAlpha(0.55f);
    shadow.topColor = White.WithAlpha(0.08f);
    shadow.stageHeight = Arena::Height;
    shadow.yPos = -3;
    shadow.zPos = 0;

    // A look without pupils ends here, so wiring that all enemies need has to stand above this
    // line.
    if (!enemy.rig.gaze) return;
    auto& eyes = enemy.rig.gaze->Add<EnemyLookAtPlayer>();
    eyes.enemyAnimController = &enemy.relay;
    eyes.eyesLidObjects = enemy.rig.lids;
    // For a small angle, the arc divided by the radius is the angle in radians. A gaze of 10 over
    // the reach of 200 is 0.05 radians, about 2.9 degrees, which slides the pupils 10 units.
    eyes.rotationRight = eyes.flippedRotationLeft = Degrees(enemy.look.gaze / GazeReach);
    // Left is the negative of right, and the flipped pair has its signs swapped, so that a
    // mirrored model still looks the right way.
    eyes.rotationLeft = eyes.flippedRotationRight = -eyes.rotationRight;
    // The hero's range leaves out 15% of the arena at either side: across a width of 100 it runs
    // from 15 to 85.
    eyes.minHeroX = Arena::Width * 0.15f;
    eyes.maxHeroX = Arena::Width * 0.85f;
    enemy.agent.onSpawn.Subscribe(eyes, &EnemyLookAtPlayer::OpenEyes);
    enemy.agent.onSpawn.Subscribe(eyes, &EnemyLookAtPlayer::StartLookAt);
    enemy.agent.onCriticalHit.Subscribe(eyes, &EnemyLookAtPlayer::Wince);
    enemy.agent.onDeath.Subscribe(eyes, &EnemyLookAtPlayer::StopLookAt);
    // Closing hangs on the component's own stop signal, not directly on the agent's death, so it
    // follows from whatever raises that signal.
    eyes.onStopLookAt.Subscribe(eyes, &EnemyLookAtPlayer::CloseEyes);
}

// Near a wall the middle of what is drawn stays within this share of the collider's radius from its centre, so that an
// arrow aimed at it hits. A boss leans less than this.
constexpr float LargestLeanShare = 0.4f;

void WireInView(const WiredEnemy& enemy) {
    // No press object means that the look is not pressed against the walls, and then the component
    // is left out altogether.
    if (!enemy.rig.press) return;
    auto& inView = enemy.root.Add<EnemyInView>();
    inView.figure = enemy.rig.figure;
    inView.press = enemy.rig.press;
    inView.shadow = &enemy.rig.shadow->Object();
    inView.bar = &enemy.rig.hpBar->Object();
    inView.core = enemy.rig.core;
    inView.reach = enemy.rig.reach;
    // Reaches are measured from the middle, so this is half of the bar's width.
    inView.barReach = enemy.rig.hpBar->size.x / 2;
    // The width is halved into a radius before the share is taken: a collider 50 wide allows a
    // lean of 0.4 * 25 = 10. The agent's collider must therefore exist by now.
    inView.largestLean = LargestLeanShare * enemy.agent.collider->WorldSize().x / 2;
}

}  // namespace

void WiredEnemy::PlayOn(Signal<>& hook, Symbol clip) const {
    // The lambda binds the animator itself and copies the clip. Capturing this instead would leave
    // a dangling pointer once WireEnemy returns.
    hook.Subscribe(animator, [&target = animator, clip] { target.Play(clip); });
}

void WiredEnemy::SoundOn(Signal<>& hook, AudioClip sound, float volume) const {
    // A sound has no component of its own here, so the agent stands as the subscriber, and the
    // clip and volume are copied into the handler.
    hook.Subscribe(agent, [sound, volume] { PlaySound(sound, volume); });
}

void WireEnemy(Agent& agent, const EnemyTemplate& look, const EnemyRig& rig, Animations clips) {
    SceneObject& root = agent.Object();
    // Braces evaluate their items from left to right, so the components are added in this order:
    // animator, relay, colours, feedback. The order must also match the members of WiredEnemy.
    const WiredEnemy enemy{root,
                           agent,
                           look,
                           rig,
                           root.Add<Animator>(std::move(clips)),
                           root.Add<Relay>(),
                           root.Add<RandomBallColor>(),
                           root.Add<EnemyFeedback>()};

    // The shared components get their references before the helpers run, so that whatever a helper
    // binds finds them filled.
    enemy.relay.agent = &agent;
    enemy.relay.visual = rig.visual;
    enemy.relay.targetAnimator = &enemy.animator;
    enemy.relay.useVelocity = enemy.relay.useDamageAnimation = true;

    enemy.colors.enemyBody = rig.body;
    enemy.colors.extraMonsterParts = rig.limbs;
    // Short, or steady fire would keep it white.
    enemy.colors.hitFlashDuration = 0.1f;
    // Frost must flood the body, or a red one would only turn grey. Flame shares its power, and is thinned for that.
    enemy.colors.frozenFresnelPower = 0.65f;
    enemy.colors.lightningFresnelPower = 1;

    enemy.feedback.agent = &agent;
    enemy.feedback.color = look.color;
    enemy.feedback.model = rig.visual;
    enemy.feedback.lootHalo = rig.lootHalo;
    enemy.feedback.ice = rig.ice;

    WireLifeAndDeath(enemy);
    WireHits(enemy);
    WireShield(enemy);
    WireElements(enemy);
    WireEyesAndShadow(enemy);
    WireInView(enemy);
    WireBehaviors(enemy);
}

}  // namespace quenvald
