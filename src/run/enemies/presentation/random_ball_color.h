#pragma once

#include <vector>

#include "platform/graphics/property_block.h"
#include "platform/scene/component.h"

namespace quenvald {

class Material;
class Renderer;

// Colours an enemy's body and limbs together: a shade of its own, the flash of a hit, and the glow of an element.
class RandomBallColor final : public Component {
public:
    Renderer* enemyBody = nullptr;
    std::vector<Renderer*> extraMonsterParts;
    float hitFlashDuration = 0.2f;

    // A burning enemy glows with the frozen one's scale and power.
    Color flameFresnelColor = Color::Rgb(0xff6a14, 0.65f);
    Color frozenFresnelColor = Color::Rgb(0x08b0ff);
    float frozenFresnelScale = 3;
    float frozenFresnelPower = 3;
    Color lightningFresnelColor = Color::Rgb(0xfff56b);
    float lightningFresnelScale = 3;
    float lightningFresnelPower = 3;

    void RandomizeBodyColor();
    void ResetColors();
    void OnHitShoot();
    // These two show only once a lightning flash is over.
    void DebuffFrost(bool on);
    void DebuffFlame(bool on);
    Routine DebuffLightning(float duration);
    // Stops the hit flash and starts the lightning flash over. A flash already running is wound back to its start
    // rather than replaced, which looks the same and costs far less when a chain strikes every frame.
    void RestartLightningFlash(float duration);

    void Enabled() override;
    void Update() override;

private:
    struct Glow {
        Color color;
        float scale = 0;
        float power = 0;
    };

    PropertyBlock& Block();
    void Apply();
    void ShowGlow(const Glow& glow);
    void ShowElement(bool preferFlame);
    void ShowLightningGlow();
    void ShowHitFlash();

    const Material* _targetMaterial = nullptr;
    PropertyBlock _block;
    Hsv _initialTint;
    Glow _initialGlow;
    float _lightningElapsed = 0;
    float _lightningDuration = 0;
    float _hitFlashElapsed = 0;
    bool _isHitFlashing = false;
    bool _isInLightningAnim = false;
    bool _isFrozen = false;
    bool _isBurning = false;
};

}  // namespace quenvald
