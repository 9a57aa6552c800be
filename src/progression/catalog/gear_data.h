#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/graphics/sprite.h"
#include "progression/catalog/amounts.h"
#include "progression/catalog/identified_asset.h"

namespace quenvald {

inline constexpr std::string_view WeaponGearTypeId = "wpn";

// A grade of gear. The catalog lists them from the lowest up, and an item's level counts along that list.
class RarityData final : public DataAsset {
public:
    std::string title;
    Color color = Black;
    Sprite sprite;
    Sprite gearFrame;

    void Read(RecordReader& in) override;
};

// A slot that holds one equipped item.
class GearTypeData final : public IdentifiedAsset {
public:
    Sprite icon;

    void Read(RecordReader& in) override;
};

// One gear item at one rarity. All else about it is its row of the GearProgressionData.
class GearData final : public IdentifiedAsset {
public:
    Sprite icon;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

// The type, rarity, stats and merge rule of one gear item.
struct GearProgressionDataElement {
    std::string gearId;
    std::string gearType;
    // The price of merging into this item.
    int cost = 0;
    std::string currency;
    std::string title;
    std::string description;
    // The rarity, counted from 1.
    int level = 0;
    // What this item merges into, if anything, and how many of it that takes.
    std::string nextUpgrade;
    int nextUpgradeQuantity = 0;
    std::vector<StatAttribute> baseStats;
    std::vector<StatAttribute> attributes;

    // `value` becomes the sum of the stat's entries. False when it has none.
    bool TryGetBaseStatValue(std::string_view statId, float& value) const;
    bool TryGetAttributeValue(std::string_view statId, float& value) const;
    bool HasAttributeStat(std::string_view statId) const;
    // Base and attributes together.
    float GetStatValue(std::string_view statId) const;

    void Read(RecordReader& in);
};

// The gear table. Every gear item of the catalog has a row.
class GearProgressionData final : public DataAsset {
public:
    std::vector<GearProgressionDataElement> list;

    // Each is null when there is none.
    const GearProgressionDataElement* GetProgression(std::string_view gearId) const;
    const GearProgressionDataElement* GetNextProgression(std::string_view gearId) const;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

}  // namespace quenvald
