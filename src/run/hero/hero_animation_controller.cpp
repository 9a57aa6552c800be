/*
 * Each frame the hero's change of local position becomes a speed, and from it come the animator's
 * running, leg pace and facing values, and dust underfoot. Shots, hits, death and revival arrive
 * as calls, which set flags or triggers and start or stop the blinking. Bool and float parameters
 * go through SetBool and SetFloat, so that listeners hear of them; triggers go straight to the
 * animator and are not announced.
 */
#include "run/hero/hero_animation_controller.h"

#include "platform/animation/animator.h"
#include "platform/app/application.h"
#include "platform/effects/particle_source.h"
#include "progression/catalog/template_sorts.h"
#include "progression/catalog/weapon_data.h"
#include "run/hero/hero.h"
#include "run/hero/hero_animation_data.h"
#include "run/time/game_time.h"

namespace quenvald {
namespace {

constexpr float BlinkPeriod = 0.2f;

}  // namespace

void HeroAnimationController::SetBool(Symbol parameter, bool value) {
    targetAnimator->SetBool(parameter, value);
    OnBoolParameterChanged.Raise(parameter, value);
}

void HeroAnimationController::SetFloat(Symbol parameter, float value) {
    targetAnimator->SetFloat(parameter, value);
    OnFloatParameterChanged.Raise(parameter, value);
}

void HeroAnimationController::Started() {
    _hero = Object().Find<Hero>();
    // Without this the first Update would take the distance from 0 for a movement.
    _lastX = Object().LocalPosition().x;
    StopShoot();
}

void HeroAnimationController::Update() {
    // The local position, so that a menu page that slides does not set the hero running.
    const float x = Object().LocalPosition().x;
    // The old place less the new: from 100 to 103 gives -3, a move to the right.
    xSpeed = std::exchange(_lastX, x) - x;
    ShowMovement();
    if (!App().pointer.IsHeld()) StopShoot();
    if (_weaponScale) _weaponScale->UpdateScale();
}

void HeroAnimationController::ShowMovement() {
    const float speed = std::abs(xSpeed);
    if (runningParticles && speed >= runningParticlesThreshold) runningParticles->Emit(1);
    SetFloat(HeroParameter::Speed, speed);
    // With the default limits a speed of 5.5 lies halfway from 1 to 10, so the multiplier is
    // 1.375.
    SetFloat(HeroParameter::SpeedMultiplier,
             Lerp(minSpeedMultiplier, maxSpeedMultiplier, InverseLerp(minSpeed, maxSpeed, speed)));

    // xSpeed is positive to the left and Facing to the right, hence the minus. From 0, a steady
    // move to the right gives 0.3, then 0.51, by the default share.
    _facing = Lerp(_facing, speed > speedThreshold ? -std::copysign(1.0f, xSpeed) : 0, turningLerpTime);
    SetFloat(HeroParameter::Facing, _facing);
}

void HeroAnimationController::Shoot() {
    if (_weaponScale) _weaponScale->Attack();
    SetBool(HeroParameter::IsShooting, true);
}

void HeroAnimationController::Damage() {
    targetAnimator->SetTrigger(HeroParameter::Hit);
    if (_hero) _blink = StartRoutine(Blink(_hero->DamageCooldownTime()));
}

void HeroAnimationController::Die() {
    SetBool(HeroParameter::Die, true);
    // The killing hit would otherwise wait, and make the hero flinch when it is revived.
    targetAnimator->ResetTrigger(HeroParameter::Hit);
    // Stopped midway, the blink could leave the object switched off, so it is switched on again
    // here.
    _blink.Stop();
    reviveBlinkGO->SetActive(true);
}

void HeroAnimationController::OnRevive(float invincibilityTime) {
    SetBool(HeroParameter::Die, false);
    _blink = StartRoutine(Blink(invincibilityTime));
}

Routine HeroAnimationController::Blink(float duration) {
    for (float time = 0; time < duration; time += GameTime::DeltaTime()) {
        // Off for the first 0.1 seconds of each 0.2, then on.
        reviveBlinkGO->SetActive(std::fmod(time, BlinkPeriod) >= BlinkPeriod / 2);
        co_await NextFrame;
    }
    // The loop may end in an off half.
    reviveBlinkGO->SetActive(true);
}

void HeroAnimationController::SetWeapon(const WeaponData* data) {
    if (_weaponInstance) _weaponInstance->Destroy();
    // The old model is already destroyed here. The clips and attack speed of the last weapon stay
    // as they were.
    if (!data) return;

    if (heroAnimationData) {
        targetAnimator->SetAnimations(heroAnimationData->GetControllerForWeapon(data->weaponAnimData));
    }
    SetFloat(HeroParameter::AttackSpeedMultiplier, data->weaponAnimData->attackAnimationMultiplier);
    if (!data->weaponTemplate) return;

    _weaponInstance = Instantiate(data->weaponTemplate->Recipe(), weaponParentLeft);
    _weaponScale = _weaponInstance->FindInChildren<WeaponScale>();
}

}  // namespace quenvald
