#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/graphics/sprite.h"
#include "platform/tween/ease.h"
#include "progression/catalog/identified_asset.h"

namespace quenvald {

class BannerTemplateAsset;
class Hero;
class IUltimate;
class LocalizationManager;

// One episode of slow motion: into a factor, held there, and out again. Times are in seconds.
class SlowMotionData final : public DataAsset {
public:
    float timeScale = 1;
    float enterDuration = 1;
    Ease enterEase = Ease::Linear;
    // It never leaves the factor.
    bool infinite = false;
    float duration = 3;
    float exitDuration = 1;
    Ease exitEase = Ease::Linear;
    float exitTimeScale = 1;

    void Read(RecordReader& in) override;
};

// A hero's great move, which charges during play and is set off with a tap. Times are in seconds.
class UltimateData : public IdentifiedAsset {
public:
    std::string title;
    std::string description;
    Sprite sprite;
    float chargeDuration = 20;
    float duration = 5;
    const SlowMotionData* slowMotionData = nullptr;
    const BannerTemplateAsset* iconAnimationTemplate = nullptr;
    // Where it appears, unless it does so on the hero.
    Vec3 sceneCenter{181, 1.2f, 0};
    float delayBeforeSpawningUltimate = 1;

    // Translated, with the primary stat in its placeholder.
    std::string Description(const LocalizationManager& localizer) const;
    virtual std::string PrimaryStatLabel() const { return "PRIMARY_STAT"; }
    // At the tap: the icon's animation and the slow motion. The hero spawns it after the delay.
    virtual void ActivateUltimateSequence() const = 0;
    virtual IUltimate& SpawnUltimate(Hero& hero) const = 0;
    // Has what it shows rasterised ahead, since it comes up in the middle of a fight. This is its banner.
    virtual void Prewarm() const;

    void Read(RecordReader& in) override;
};

}  // namespace quenvald
