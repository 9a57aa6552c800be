/*
 * Holds the data of a chapter's backdrop as plain public fields that Read fills in. A chapter's
 * assets combine sprites for the tower's layers with pointers to three light records, one for each
 * time of day, and name the one to start with. Props are a list, reached by index or at random.
 */
#pragma once

#include <vector>

#include "framework/catalog/data_asset.h"
#include "platform/core/color.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

// The light of a chapter's backdrop at one time of day.
class EnvironmentTimeOfDay final : public DataAsset {
public:
    Color ambientColor;
    Color lightColor;
    Color rimColor;
    Color shadowColor;
    Color gradientTop;
    Color gradientBottom;
    Color fog;
    Color windowsColor;
    float shadowIntensity = 0;
    float shadowContrast = 0;
    float specularIntensity = 0;
    float secondSpecularIntensity = 0;
    float glossiness = 0;
    float secondaryGloss = 0;
    Color specularColor;

    Color skyTopColor;
    Color skyBottomColor;
    // Power and multiplier start at 1, which leaves a value unchanged when it is raised to the one
    // or multiplied by the other.
    float skyGradientPower = 1;
    float skyGradientMultiply = 1;
    float skyStarsIntensity = 0;

    Color cloudsMainColor;
    Color cloudsAccentColor;
    float cloudsBlendAddRatio = 0;

    // The four layer fogs start out transparent, unlike the other colors here, which start with
    // Color's own default.
    Color fogForegroundColor = Transparent;
    Color fogGameplayColor = Transparent;
    Color fogMiddlegroundColor = Transparent;
    Color fogForegroundTowerColor = Transparent;
    Color backgroundMatteTint;

    void Read(RecordReader& in) override;
};

// The layers of a chapter's backdrop and its three lights.
class EnvironmentChapterAssets final : public DataAsset {
public:
    enum class TimeOfDay { Day, Dusk, Night };

    Sprite towerDiffuse;
    Sprite towerNormal;
    Sprite towerClouds;
    Sprite towerForeground;
    Sprite towerMiddleground;
    Sprite towerBackground;
    Sprite towerMatte;
    // These point to separate records that this class does not delete. They are null until Read
    // has run.
    const EnvironmentTimeOfDay* day = nullptr;
    const EnvironmentTimeOfDay* dusk = nullptr;
    const EnvironmentTimeOfDay* night = nullptr;
    std::vector<Sprite> propsMeshes;
    TimeOfDay startTimeOfDay = TimeOfDay::Day;

    // Valid indexes run from 0 to the list's size less one. A negative index becomes a huge
    // unsigned one, so at() throws std::out_of_range for it just as for one past the end.
    Sprite GetPropsMesh(int index) const { return propsMeshes.at(static_cast<std::size_t>(index)); }
    Sprite GetRandomPropsMesh() const;

    void Read(RecordReader& in) override;
};

}  // namespace quenvald
