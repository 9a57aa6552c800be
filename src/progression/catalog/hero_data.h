#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "progression/catalog/amounts.h"
#include "progression/catalog/identified_asset.h"

namespace quenvald {

class CurrencyTypeData;
class UltimateData;

// The base of a hero's set of animations. The run defines what a set holds.
class HeroAnimationData : public DataAsset {};

// A playable hero. Its hit points and attack are rows of the HeroProgressionData.
class HeroData final : public IdentifiedAsset {
public:
    // An ultimate, and the hero level from which it applies.
    struct UltimateInfo {
        int unlockAtLevel = 5;
        const UltimateData* ultimateData = nullptr;

        void Read(RecordReader& in);
    };

    std::string heroName;
    const CurrencyTypeData* heroCurrencyType = nullptr;
    std::vector<UltimateInfo> ultimateInfos;
    const HeroAnimationData* animationData = nullptr;

    bool HasNoUltimate() const { return ultimateInfos.empty(); }
    bool HasUnlockedUltimate(int level) const;
    // The strongest one unlocked, or the first while none is. Null for a hero that has no ultimate.
    const UltimateData* GetUltimateFromHeroLevel(int level) const;
    // The index of that ultimate.
    int GetUltimateLevel(int level) const;
    int GetUltimateUnlockRequiredLevel() const;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

// One hero at one level, with the price of reaching it from the level below.
struct HeroProgressionDataElement {
    int level = 0;
    std::string currency01;
    int cost01 = 0;
    std::string currency02;
    int cost02 = 0;
    int hp = 0;
    int attack = 0;
    std::string heroId;

    std::vector<CostInfo> GetCosts() const;

    void Read(RecordReader& in);
};

// The level table of all heroes.
class HeroProgressionData final : public DataAsset {
public:
    std::vector<HeroProgressionDataElement> list;

    // The table's last row when there is no such level.
    const HeroProgressionDataElement& GetProgressionAtLevel(std::string_view heroId, int level) const;
    // The hero's highest level.
    int GetProgressionCount(std::string_view heroId) const;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

}  // namespace quenvald
