#include "run/enemies/presentation/random_ball_color.h"

#include "platform/core/random.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderer.h"
#include "platform/time/time.h"
#include "run/time/game_time.h"

namespace quenvald {
namespace {

constexpr Hsv TintSpread{0.08f, 0.2f, 0.2f};
constexpr float BrightestFlash = 0.5f;

}  // namespace

void RandomBallColor::RandomizeBodyColor() {
    PropertyBlock& block = Block();
    const auto shifted = [this](float sign) {
        return Hsv{_initialTint.hue + sign * TintSpread.hue, _initialTint.saturation + sign * TintSpread.saturation,
                   _initialTint.value + sign * TintSpread.value};
    };
    block.SetColor(shader::Tint, Random::Cosmetic().ColorHsv(shifted(-1), shifted(1)));
    Apply();
}

void RandomBallColor::ResetColors() {
    Block().SetFloat(shader::FresnelScale, 0);
    Block().SetFloat(shader::HitFlash, 0);
    Apply();
}

// Played by Update rather than by a routine of its own: an enemy under fire has its flash begun again, or cut short by
// lightning, many times a second.
void RandomBallColor::OnHitShoot() {
    _isHitFlashing = true;
    _hitFlashElapsed = 0;
    ShowHitFlash();
}

void RandomBallColor::Update() {
    if (!_isHitFlashing) return;
    _hitFlashElapsed += Time::DeltaTime();
    if (_hitFlashElapsed < hitFlashDuration) {
        ShowHitFlash();
        return;
    }
    _isHitFlashing = false;
    Block().SetFloat(shader::HitFlash, 0);
    Apply();
}

void RandomBallColor::DebuffFrost(bool on) {
    _isFrozen = on;
    ShowElement(false);
}

void RandomBallColor::DebuffFlame(bool on) {
    _isBurning = on;
    ShowElement(true);
}

Routine RandomBallColor::DebuffLightning(float duration) {
    _isInLightningAnim = true;
    _lightningDuration = duration;
    for (_lightningElapsed = 0; _lightningElapsed < _lightningDuration; _lightningElapsed += GameTime::DeltaTime()) {
        ShowLightningGlow();
        co_await NextFrame;
    }
    ResetColors();
    _isInLightningAnim = false;
    // Frost and flame outlast the flash, and announce themselves only once.
    if (_isFrozen || _isBurning) ShowElement(false);
}

void RandomBallColor::RestartLightningFlash(float duration) {
    // The hit flash stops where it is; the lightning's end puts it out.
    _isHitFlashing = false;
    if (!_isInLightningAnim) {
        StartRoutine(DebuffLightning(duration));
        return;
    }
    _lightningDuration = duration;
    _lightningElapsed = 0;
    ShowLightningGlow();
}

void RandomBallColor::ShowLightningGlow() {
    ShowGlow(
        {lightningFresnelColor, lightningFresnelScale * _lightningElapsed / _lightningDuration, lightningFresnelPower});
}

void RandomBallColor::Enabled() {
    // Switching off stopped every flash.
    _isInLightningAnim = _isHitFlashing = _isFrozen = _isBurning = false;
    // Every parameter has its place in the blocks from here on, so that a first hit or burn allocates nothing.
    Block();
    ShowGlow(_initialGlow);
    ResetColors();
}

PropertyBlock& RandomBallColor::Block() {
    if (!_targetMaterial) {
        _targetMaterial = &enemyBody->MaterialInstance();
        _initialTint = _targetMaterial->GetColor(shader::Tint).ToHsv();
        _initialGlow = {_targetMaterial->GetColor(shader::FresnelColor),
                        _targetMaterial->GetFloat(shader::FresnelScale),
                        _targetMaterial->GetFloat(shader::FresnelPower)};
    }
    return _block;
}

void RandomBallColor::Apply() {
    enemyBody->SetPropertyBlock(_block);
    for (Renderer* part : extraMonsterParts) {
        part->SetPropertyBlock(_block);
    }
}

void RandomBallColor::ShowGlow(const Glow& glow) {
    Block().SetColor(shader::FresnelColor, glow.color);
    Block().SetFloat(shader::FresnelScale, glow.scale);
    Block().SetFloat(shader::FresnelPower, glow.power);
    Apply();
}

void RandomBallColor::ShowElement(bool preferFlame) {
    if (_isInLightningAnim) return;
    if (!_isFrozen && !_isBurning) {
        ShowGlow(_initialGlow);
        return;
    }
    const bool showsFlame = _isBurning && (preferFlame || !_isFrozen);
    ShowGlow({showsFlame ? flameFresnelColor : frozenFresnelColor, frozenFresnelScale, frozenFresnelPower});
}

void RandomBallColor::ShowHitFlash() {
    Block().SetFloat(shader::HitFlash, std::min(1 - _hitFlashElapsed / hitFlashDuration, BrightestFlash));
    Apply();
}

}  // namespace quenvald
