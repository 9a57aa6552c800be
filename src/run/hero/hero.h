#pragma once

#include "platform/core/math.h"
#include "platform/core/signal.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace quenvald {

class BaseGameContext;
class BulletManager;
struct DifficultyData;
class GameData;
class HeroStats;
class IUltimate;
class StageData;
class UltimateData;
class WeaponData;

// The player's character. It slides after the finger on the lower band of the screen, fires volleys while the finger
// is held, takes hits, heals, and charges the ultimate. It owns no numbers: they are in the run's stat sheet and in the
// catalog. The run switches play on and off; looks and sounds hang on the hooks.
class Hero final : public Component {
public:
    enum class UltimateState { Cooldown, Ready, Active };

    const GameData* gameData = nullptr;
    HeroStats* stats = nullptr;
    BulletManager* bulletManager = nullptr;
    SceneObject* bulletSpawnPoint = nullptr;
    LayerMask agentLayer;
    // The run, which is handed to the abilities that act at each volley.
    BaseGameContext* context = nullptr;

    // Set by Initialize and LoadStage. A hero may have no ultimate, and a stage no difficulty.
    const WeaponData* weaponData = nullptr;
    const UltimateData* ultimateData = nullptr;
    const StageData* stageData = nullptr;
    const DifficultyData* difficultyData = nullptr;

    bool playEnabled = false;
    // Where the finger last steered, as a share of the screen's width.
    float normalizedXPosition = 0;

    Signal<> OnShoot;
    Signal<> OnHpChanged;
    Signal<> OnHealed;
    Signal<> OnDead;
    Signal<> OnUltimateReady;
    Signal<> OnUltimateActivated;
    Signal<> OnUltimateUpdated;
    Signal<> OnKillable;
    Signal<> OnDamaged;

    Signal<> onStartStage;
    Signal<> onShoot;
    Signal<int> onHit;
    Signal<> onDeath;
    // With the seconds of immunity.
    Signal<float> onRevive;
    Signal<> onDodge;
    Signal<> onUltimateReady;
    Signal<> onUltimateActivated;
    Signal<> onHealed;
    Signal<> onInvulernabilityActivated;
    Signal<> onInvulernabilityDeactivated;

    void Initialize(const WeaponData& weapon, const UltimateData* ultimate);
    // Once the stat sheet is built.
    void Reset();
    void LoadStage(const StageData* stage, const DifficultyData* difficulty);
    void StartStage();

    // The damage is an enemy's own, before the stage's multiplier and the hero's defense.
    void Hit(float damageValue);
    void AddHp(int hpValue);
    // Grants the immunity. The run restores the hit points.
    void Revive();
    void SetGodMode(bool ignoreDamage, float invulTime = 0);

    void ActivateUltimate();
    // The ultimate is ready in the next frame of play.
    void FillUltimateCharge();
    void OnUltimateFinished(IUltimate& ultimate);
    // Two weaker bullets, to either side at the weapon's spread angle.
    void DoBulletSpread();

    Vec3 BulletSpawnPointPosition() const;
    UltimateState CurrentUltimateState() const { return _ultimateState; }
    float UltimateChargeRatio() const;
    float DamageCooldownTime() const { return _damageCooldownTime; }
    bool IsDown() const;
    bool HasFullHealth() const;
    // Play is on and the finger is, or last was, in the steering band.
    bool CanPlay() const;
    // By a hit of one point, which is what every enemy projectile carries.
    bool NextHitWillKill() const;

    void Update() override;
    void TriggerEntered(Collider& other) override;

private:
    void FollowFinger();
    void Shoot();
    void ChargeUltimate();
    float DamageAfterDefense(float damageValue) const;
    void DecrementHp(int damage);
    Routine LockInputs();
    Routine SpawnUltimate();

    float _fireTime = 0;
    float _damageCooldownTime = 0;
    float _ultimateTimer = 0;
    UltimateState _ultimateState = UltimateState::Cooldown;
    float _speedX = 0;
    bool _preventInputs = false;
    bool _ignoreDamage = false;
};

}  // namespace quenvald
