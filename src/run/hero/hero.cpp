/*
 * Runs the player's hero: while the pointer is held, Update moves it after the finger and fires at
 * the rate in its stats. Contact with an agent goes from TriggerEntered to Hit, which applies the
 * cooldown, the dodge and the defense before DecrementHp changes the shared stats and raises the
 * signals. The ultimate charges during Cooldown, becomes Ready, turns Active when used and returns
 * to Cooldown once it reports its end. The stats, game data and weapon must be set before play
 * starts, as they are used unchecked.
 */
#include "run/hero/hero.h"

#include <limits>

#include "platform/app/application.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/stage_data.h"
#include "progression/catalog/ultimate_data.h"
#include "progression/catalog/weapon_data.h"
#include "run/arena/direction.h"
#include "run/bullets/bullet_manager.h"
#include "run/enemies/agent.h"
#include "run/stats/hero_stats.h"
#include "run/time/game_time.h"
#include "run/ultimate/i_ultimate.h"

namespace quenvald {
namespace {

// The tap on the ultimate's button must not drag the hero over to it.
constexpr float InputLockSeconds = 0.5f;

// A critically damped spring: it reaches the target in about `smoothTime` and never swings past it.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // The floor keeps the division finite when the smooth time is 0.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float k = omega * deltaTime;
    // This approximates e to the power of -k: for k = 0.1 both give about 0.905. It stays between
    // 0 and 1 for any positive k, so a long frame cannot make the spring blow up.
    const float decay = 1 / (1 + k + 0.48f * k * k + 0.235f * k * k * k);
    const float offset = current - target;
    const float pull = (speed + omega * offset) * deltaTime;
    const float nextOffset = (offset + pull) * decay;
    // Opposite signs mean that the step crossed the target, so it stops there with no speed left.
    if (offset * nextOffset < 0) {
        speed = 0;
        return target;
    }
    speed = (speed - omega * pull) * decay;
    return target + nextOffset;
}

}  // namespace

void Hero::Initialize(const WeaponData& weapon, const UltimateData* ultimate) {
    weaponData = &weapon;
    ultimateData = ultimate;
    if (ultimate) ultimate->Prewarm();
}

void Hero::Reset() {
    // The first shot waits a whole interval: at an attack speed of 4 that is 0.25 seconds of
    // holding.
    _fireTime = 1 / stats->attackSpeed;
    OnHpChanged.Raise();
}

void Hero::LoadStage(const StageData* stage, const DifficultyData* difficulty) {
    stageData = stage;
    difficultyData = difficulty;
}

void Hero::StartStage() {
    onStartStage.Raise();
}

bool Hero::CanPlay() const {
    // The height is taken as a share of the screen: with a limit of 0.8 and a screen 2000 high,
    // the pointer must be below 1600.
    return playEnabled && App().pointer.Position().y / App().screen.size.y < gameData->inputArea.y;
}

void Hero::Update() {
    if (!CanPlay()) return;

    if (!_preventInputs && App().pointer.IsHeld()) {
        FollowFinger();
        _fireTime -= GameTime::DeltaTime();
        if (_fireTime <= 0) {
            // The timer restarts at a full interval and drops any overshoot, so at most one volley
            // leaves per frame.
            _fireTime = 1 / stats->attackSpeed;
            Shoot();
        }
    }
    if (ultimateData && _ultimateState == UltimateState::Cooldown) ChargeUltimate();
    if (_damageCooldownTime > 0) _damageCooldownTime -= GameTime::DeltaTime();
}

void Hero::FollowFinger() {
    normalizedXPosition = Clamp01(App().pointer.Position().x / App().screen.size.x);
    const float target = normalizedXPosition * gameData->stageWidth;
    Vec3 position = Object().Position();
    // The speed is passed by reference and kept in _speedX, since the spring needs it again in the
    // next frame.
    position.x = SmoothDamp(position.x, target, _speedX, gameData->smoothFactor, Time::DeltaTime());
    Object().SetPosition(position);
}

Vec3 Hero::BulletSpawnPointPosition() const {
    return bulletSpawnPoint->Position();
}

void Hero::Shoot() {
    onShoot.Raise();
    OnShoot.Raise();

    const int count = stats->bulletCount;
    const float share = weaponData->multipleBulletMultiplier * static_cast<float>(stats->attackPower);
    // Only a volley of several bullets is weakened, and each still deals at least 1: a multiplier
    // of 0.4 turns an attack of 10 into 4, and one of 2 into 1 rather than 0.
    const int attack = count > 1 ? TruncateToInt(std::max(share, 1.0f)) : stats->attackPower;
    const float cone = weaponData->coneRangeAngle;
    // The angle is drawn once, so all bullets of a volley fly parallel. A cone of 10 gives -5 to 5
    // degrees.
    const Vec3 direction = Direction::GetDirection(cone > 0 ? Random::Range(-cone / 2, cone / 2) : 0);
    const Vec3 muzzle = BulletSpawnPointPosition();
    for (int i = 0; i < count; ++i) {
        // Places are centred on the muzzle: three bullets take -1, 0 and 1 gaps, two take -0.5 and
        // 0.5.
        const float place = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        const Vec3 position = muzzle + Vec3(place * weaponData->bulletHorizontalGap, 0, 0);
        bulletManager->SpawnBullet(position, direction, weaponData->bulletTrueScale, attack);
    }

    // These run once per volley, however many bullets it has.
    for (const auto& [ability, timesTaken] : stats->acquiredAbilities) {
        if (ability->type == AbilityData::AbilityType::PlayerShoot) ability->Activate(*context);
    }
}

void Hero::DoBulletSpread() {
    const int attack = ShareOfAttack(weaponData->bulletSpreadAttackMultiplier, stats->attackPower);
    for (const float angle : {weaponData->bulletSpreadAngle, -weaponData->bulletSpreadAngle}) {
        bulletManager->SpawnBullet(BulletSpawnPointPosition(), Direction::GetDirection(angle),
                                   weaponData->bulletTrueScale, attack);
    }
}

void Hero::TriggerEntered(Collider& other) {
    if (!agentLayer.Contains(other.Layer())) return;
    Agent* agent = other.Object().FindInParents<Agent>();
    if (!agent) return;

    // The agent hears of the contact even if Hit then ignores or dodges it.
    agent->OnHeroAttacked.Raise();
    Hit(static_cast<float>(agent->AttackPoint()));
}

void Hero::Hit(float damageValue) {
    if (_damageCooldownTime > 0 || IsDown() || _ignoreDamage) return;

    // The cooldown starts before the dodge is rolled, so a dodge also shields the hero from the
    // next contacts.
    _damageCooldownTime = gameData->damageCooldownTime;
    if (Random::Value() < stats->dodgeChance) {
        onDodge.Raise();
        return;
    }
    const int damage = TruncateToInt(DamageAfterDefense(damageValue));
    onHit.Raise(damage);
    DecrementHp(damage);
}

float Hero::DamageAfterDefense(float damageValue) const {
    const float stageMultiplier = stageData ? stageData->enemyAttackPointMultiplier : 1;
    // A missing stage or difficulty counts as 1. Damage of 10 with multipliers 1.5 and 2 becomes
    // 30, and a defense of 0.2 leaves 24.
    const float multiplier = stageMultiplier * (difficultyData ? difficultyData->enemyDamageMultiplier : 1);
    // An infinite hit less its share of defense would be no number at all.
    const float scaled = std::min(multiplier * damageValue, std::numeric_limits<float>::max());
    // Defense beyond 100% stops a hit; it must not heal.
    return std::max(scaled - scaled * stats->defense, 0.0f);
}

void Hero::DecrementHp(int damage) {
    // Saturation prevents wrap-around with extreme damage, and the outer limit keeps hp from going
    // below 0.
    stats->hp = std::max(SaturatingSubtract(stats->hp, damage), 0);
    if (IsDown()) {
        OnDead.Raise();
        onDeath.Raise();
    }
    if (NextHitWillKill()) OnKillable.Raise();
    OnDamaged.Raise();
    OnHpChanged.Raise();
}

void Hero::AddHp(int hpValue) {
    stats->hp = std::min(stats->maxHp, SaturatingAdd(stats->hp, hpValue));
    OnHpChanged.Raise();
    // A negative value is reported as damage, and 0 raises only OnHpChanged.
    if (hpValue > 0) {
        OnHealed.Raise();
        onHealed.Raise();
    } else if (hpValue < 0) {
        OnDamaged.Raise();
    }
}

void Hero::Revive() {
    // Hp is not raised here; this only starts the cooldown, during which Hit returns early.
    _damageCooldownTime = gameData->reviveCooldownTime;
    onRevive.Raise(gameData->reviveCooldownTime);
}

void Hero::SetGodMode(bool ignoreDamage, float /*invulTime*/) {
    _ignoreDamage = ignoreDamage;
    (ignoreDamage ? onInvulernabilityActivated : onInvulernabilityDeactivated).Raise();
}

bool Hero::IsDown() const {
    return stats->hp <= 0;
}

bool Hero::HasFullHealth() const {
    return stats->hp >= stats->maxHp;
}

bool Hero::NextHitWillKill() const {
    // The test uses a base damage of 1: with 2 hp, a multiplier of 2 and no defense, nothing is
    // left and the result is true. Without a stage it is false.
    return stageData && static_cast<float>(stats->hp) - DamageAfterDefense(1) < 1;
}

float Hero::UltimateChargeRatio() const {
    return ultimateData ? _ultimateTimer / ultimateData->chargeDuration : 0;
}

void Hero::ChargeUltimate() {
    _ultimateTimer += Time::DeltaTime();
    OnUltimateUpdated.Raise();
    if (_ultimateTimer < ultimateData->chargeDuration) return;

    onUltimateReady.Raise();
    OnUltimateReady.Raise();
    // Leaving Cooldown stops Update from charging further, so the ready signals are not raised
    // again each frame.
    _ultimateState = UltimateState::Ready;
    _ultimateTimer = 0;
}

void Hero::FillUltimateCharge() {
    // This only fills the timer; the ready signals follow from the next ChargeUltimate, which
    // needs the Cooldown state.
    if (ultimateData) _ultimateTimer = ultimateData->chargeDuration;
}

void Hero::ActivateUltimate() {
    if (!ultimateData) return;

    ultimateData->ActivateUltimateSequence();
    onUltimateActivated.Raise();
    OnUltimateActivated.Raise();
    // The two routines run side by side, so the input lock can end before or after the ultimate
    // appears.
    StartRoutine(LockInputs());
    _ultimateState = UltimateState::Active;
    StartRoutine(SpawnUltimate());
}

Routine Hero::LockInputs() {
    _preventInputs = true;
    co_await Seconds(InputLockSeconds);
    _preventInputs = false;
}

Routine Hero::SpawnUltimate() {
    co_await RealSeconds(ultimateData->delayBeforeSpawningUltimate);
    // Only this signal brings the state back to Cooldown, so an ultimate that never raises it
    // would keep the next charge from starting.
    ultimateData->SpawnUltimate(*this).OnUltimateFinished.Subscribe(*this, &Hero::OnUltimateFinished);
}

void Hero::OnUltimateFinished(IUltimate& ultimate) {
    ultimate.OnUltimateFinished.Unsubscribe(*this, &Hero::OnUltimateFinished);
    _ultimateState = UltimateState::Cooldown;
}

}  // namespace quenvald
