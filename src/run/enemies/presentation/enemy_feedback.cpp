/*
 * Turns what happens to an enemy into particles and sounds. An event method takes a place and a
 * size from the model, passes them to the scene's EnemyEffects and plays a clip if it has one.
 * Burning, being frozen and carrying loot last longer than a moment, so Update sheds wisps for as
 * long as one of them holds. The first two are flags set from outside, while loot is read from
 * whether the halo is switched on.
 */
#include "run/enemies/presentation/enemy_feedback.h"

#include "platform/audio/audio_clip.h"
#include "platform/core/random.h"
#include "platform/kit/palette.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "run/enemies/agent.h"
#include "run/enemies/presentation/enemy_effects.h"

namespace quenvald {
namespace {

constexpr Color Ice = Color::Rgb(0xbdeeff);
constexpr Color Spark = Color::Rgb(0xfff56b);
constexpr Color Fire = Color::Rgb(0xffa63d);

// Flames, snowflakes and sparkles rise from an enemy at this pace, the last two only every few turns.
constexpr float WispInterval = 0.07f;
// With turns of 0.07 seconds, a flake or a sparkle comes after 0.21 seconds at the soonest.
constexpr int TurnsPerFlake = 3;
constexpr float LoudestBounceSize = 90;

const AudioClip HitSound = "weapon/hit";
const AudioClip CriticalSound = "weapon/critical";
const AudioClip FrostSound = "weapon/frost";
const AudioClip LightningSound = "weapon/lightning";
const AudioClip BounceSound = "enemy/bounce";

}  // namespace

// Kept, as it is asked for at every hit, bounce and burn.
EnemyEffects& EnemyFeedback::Effects() {
    // Whenever the handle yields nothing, the scene is asked again and its answer kept.
    if (EnemyEffects* effects = _effects.Get()) return *effects;
    EnemyEffects& effects = EnemyEffects::OfScene();
    _effects = effects;
    return effects;
}

// Reads motionEnabled, so that has to be settled before this is called.
void EnemyFeedback::OnSpawn() {
    // One that slides in from the edge does not appear out of thin air.
    if (agent->motionEnabled) Effects().Ring(Centre(), Size(), Lerp(color, White, 0.5f));
}

void EnemyFeedback::OnHit() {
    Effects().Hit(Underside(), color);
    PlaySound(HitSound);
}

void EnemyFeedback::OnCriticalHit() {
    Effects().Critical(Underside());
    PlaySound(CriticalSound);
}

void EnemyFeedback::OnGrow() {
    PlaySound("enemy/grow", 0.7f);
}

void EnemyFeedback::OnBounce() {
    Effects().Dust(Foot(), Size());
    // Volume grows with size: 45 is half of the loudest size and gives 0.7, 90 gives 1.
    PlaySound(BounceSound, Lerp(0.4f, 1.0f, Size() / LoudestBounceSize));
}

void EnemyFeedback::OnSplit() {
    Effects().Ring(Centre(), Size() * 1.6f, color);
    PlaySound("enemy/split");
}

void EnemyFeedback::OnDeath() {
    Effects().Burst(Centre(), Size(), color);
    PlaySound("enemy/death");
}

void EnemyFeedback::OnBossDeath() {
    Effects().Ring(Centre(), Size() * 2, White);
    PlaySound("enemy/boss_death");
}

void EnemyFeedback::OnBossBlast() {
    // Picked once, so that the burst and its sparkles share a spot. A second call would give
    // another.
    const Vec2 point = AnywhereOnBody();
    Effects().Burst(point, Size() / 2, White);
    Effects().Sparkle(point, 3, kit::Palette::Gold);
}

void EnemyFeedback::OnBossGone() {
    // The white burst and the splinters come on top of an ordinary death's burst and sound.
    OnDeath();
    Effects().Burst(Centre(), Size() * 1.6f, White);
    Effects().Splinters(Centre(), 20, color);
}

void EnemyFeedback::OnShootBlocked() {
    // Each call to Underside draws afresh, so the sparkle and the splinter start a little apart.
    Effects().Sparkle(Underside(), 3, White);
    Effects().Splinters(Underside(), 1, Ice);
    PlaySound("weapon/blocked");
}

void EnemyFeedback::OnShieldBroken() {
    Effects().Splinters(Underside(), 18, Ice);
    Effects().Ring(Centre(), Size() * 1.5f, Ice);
    PlaySound("enemy/shield_break");
}

void EnemyFeedback::OnShot(Vec2 muzzle) {
    Effects().Puff(muzzle, Size() / 3, Lerp(color, White, 0.7f));
    PlaySound("enemy/shot");
}

void EnemyFeedback::OnCrusherImpact() {
    Effects().Quake(Foot(), Size(), color);
    PlaySound("enemy/crusher_impact");
}

// Each call with true plays the ring and the sound, even if it burns already. False only clears
// the flag, which ends the flames in Update.
void EnemyFeedback::SetBurning(bool burning) {
    _isBurning = burning;
    if (!burning) return;
    Effects().Ring(Centre(), Size(), Fire);
    PlaySound("weapon/burn");
}

void EnemyFeedback::SetFrozen(bool frozen) {
    _isFrozen = frozen;
    ice->SetActive(frozen);
    if (!frozen) return;
    Effects().Splinters(Centre(), 6, Ice);
    PlaySound(FrostSound);
}

void EnemyFeedback::OnShocked() {
    Effects().Sparkle(Centre(), 3, Spark);
    PlaySound(LightningSound);
}

void EnemyFeedback::OnHighlight() {
    lootHalo->SetActive(true);
}

void EnemyFeedback::OnDrop() {
    // This also ends the loot's sparkles, since Update goes by the halo.
    lootHalo->SetActive(false);
    Effects().Sparkle(Centre(), 12, kit::Palette::Gold);
    Effects().Ring(Centre(), Size() * 1.5f, kit::Palette::Gold);
    PlaySound("run/loot_drop");
}

void EnemyFeedback::Enabled() {
    ice->SetActive(false);
    lootHalo->SetActive(false);
}

void EnemyFeedback::Update() {
    const bool carriesLoot = lootHalo->IsActiveSelf();
    if (!_isBurning && !_isFrozen && !carriesLoot) return;
    // Runs down only while some state holds. It is then set back to the full interval, so a long
    // frame still yields a single turn.
    _untilWisp -= Time::DeltaTime();
    if (_untilWisp > 0) return;
    _untilWisp = WispInterval;

    if (_isBurning) Effects().Flame(AnywhereOnBody(), Size());
    // Runs 1, 2, 0, and only 0 lets flakes and sparkles through. Flames, being above this, take
    // each turn.
    _wispCount = (_wispCount + 1) % TurnsPerFlake;
    if (_wispCount != 0) return;
    if (_isFrozen) Effects().Snowflake(AnywhereOnBody());
    if (carriesLoot) Effects().Sparkle(AnywhereOnBody(), 1, Spark);
}

// The model's scale is negative while it faces left.
float EnemyFeedback::Size() const {
    // A collider 40 wide and a model scale of -1.5 give 60. Without the abs, the radii and offsets
    // built on this would turn negative.
    return agent->collider->WorldSize().x * std::abs(model->WorldScale().x);
}

Vec2 EnemyFeedback::Centre() const {
    return model->Position();
}

Vec2 EnemyFeedback::Foot() const {
    // Takes the floor to be at height 0.
    return {Centre().x, 0};
}

// The hero shoots from below.
Vec2 EnemyFeedback::Underside() const {
    // The offset is in shares of the size: at 100 it is up to 15 to either side and 42 down.
    return Centre() + Vec2(Random::Cosmetic().Range(-0.15f, 0.15f), -0.42f) * Size();
}

Vec2 EnemyFeedback::AnywhereOnBody() const {
    return Centre() + Random::Cosmetic().InsideCircle(Size() * 0.55f);
}

}  // namespace quenvald
