#pragma once

#include "platform/core/signal.h"
#include "platform/core/symbol.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

class Animator;
class Hero;
class HeroAnimationSet;
class ParticleSource;
class WeaponData;

// The parameters of the hero's animator.
namespace HeroParameter {

inline const Symbol Speed("Speed");
inline const Symbol SpeedMultiplier("SpeedMultiplier");
inline const Symbol IsShooting("isShooting");
inline const Symbol Die("Die");
inline const Symbol Hit("Hit");
inline const Symbol AttackSpeedMultiplier("AttackSpeedMultiplier");
inline const Symbol LevelUp("LevelUp");
// From -1, looking left, through 0, looking at the player, to 1.
inline const Symbol Facing("Facing");

}  // namespace HeroParameter

// Makes a weapon's model swell at each shot and ease back.
class WeaponScale final : public Component {
public:
    Vec3 scale{1};
    // The share of the way back that it goes each frame.
    float lerpTime = 0.5f;

    void Attack() { Object().SetLocalScale(scale); }
    void UpdateScale() { Object().SetLocalScale(Lerp(Object().LocalScale(), _restScale, lerpTime)); }

    void Created() override { _restScale = Object().LocalScale(); }

private:
    Vec3 _restScale{1};
};

// Turns the hero's movement, shots, hits, death and revival into animator parameters and blinking, and puts the weapon
// in its hand. It also serves in the menu, where there is no Hero beside it. Speeds are in units a frame.
class HeroAnimationController final : public Component {
public:
    // After each write, for the companions that mirror the hero.
    Signal<Symbol, bool> OnBoolParameterChanged;
    Signal<Symbol, float> OnFloatParameterChanged;

    // Above this the model turns sideways, by `turningLerpTime` of what is left each frame.
    float speedThreshold = 0.1f;
    float turningLerpTime = 0.3f;
    // How the hero's speed maps to that of its legs.
    float minSpeed = 1;
    float maxSpeed = 10;
    float minSpeedMultiplier = 0.75f;
    float maxSpeedMultiplier = 2;
    ParticleSource* runningParticles = nullptr;
    float runningParticlesThreshold = 0.5f;

    Animator* targetAnimator = nullptr;
    SceneObject* reviveBlinkGO = nullptr;
    SceneObject* weaponParentLeft = nullptr;
    SceneObject* weaponParentRight = nullptr;
    const HeroAnimationSet* heroAnimationData = nullptr;
    // The last frame's movement, positive to the left.
    float xSpeed = 0;

    void SetBool(Symbol parameter, bool value);
    void SetFloat(Symbol parameter, float value);

    void Shoot();
    void StopShoot() { SetBool(HeroParameter::IsShooting, false); }
    void Damage();
    void Die();
    void OnRevive(float invincibilityTime);
    // Null leaves its hand empty.
    void SetWeapon(const WeaponData* data);

    void Started() override;
    void Update() override;

private:
    void ShowMovement();
    Routine Blink(float duration);

    Hero* _hero = nullptr;
    Handle<SceneObject> _weaponInstance;
    Handle<WeaponScale> _weaponScale;
    RoutineHandle _blink;
    float _lastX = 0;
    float _facing = 0;
};

}  // namespace quenvald
