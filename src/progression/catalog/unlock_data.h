#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/catalog/data_asset.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

class AbilityData;
class ChapterData;
class HeroData;

// What the pop-up shows when something has been unlocked.
class UnlockableElementData final : public DataAsset {
public:
    Sprite icon;
    std::string description;

    void Init(Sprite sprite, std::string text);

    void Read(RecordReader& in) override;
};

// A hero level to reach. It is always the selected hero's level that counts.
struct HeroRequirement {
    const HeroData* hero = nullptr;
    int level = 0;

    void Read(RecordReader& in);
};

// The conditions for something to be available. One without any always holds.
struct UnlockRequirement {
    const ChapterData* unlockedAfterChapter = nullptr;
    std::optional<HeroRequirement> heroRequirement;
    const UnlockableElementData* unlockableElementData = nullptr;

    void Read(RecordReader& in);
};

// Gear types, gear items or currencies that do not drop until the requirements hold.
struct ItemUnlock {
    std::vector<const DataAsset*> items;
    UnlockRequirement requirements;

    void Read(RecordReader& in);
};

// An ability that is not offered until the requirements hold.
struct AbilityUnlock {
    const AbilityData* abilityData = nullptr;
    UnlockRequirement requirements;

    void Read(RecordReader& in);
};

// When each feature, item and ability opens to the player.
class UnlockData final : public DataAsset {
public:
    std::vector<ItemUnlock> itemUnlocks;
    UnlockRequirement talentUnlockRequirement;
    UnlockRequirement chestUnlockRequirement;
    UnlockRequirement adventureRequirement;
    UnlockRequirement difficultiesRequirement;
    std::vector<AbilityUnlock> abilityUnlocks;
    UnlockRequirement seasonRequirement;
    UnlockRequirement dailyQuestRequirement;

    // Null for an item that is never locked.
    const UnlockRequirement* GetUnlockRequirement(const DataAsset* item) const;

    void Read(RecordReader& in) override;
};

}  // namespace quenvald
