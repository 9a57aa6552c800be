/*
 * Reads the conditions under which items, abilities and features open, and looks up those of a
 * single item. The requirement records nest inside UnlockData, which reads them through their own
 * Read methods.
 */
#include "progression/catalog/unlock_data.h"

#include <algorithm>

#include "framework/catalog/record_reader.h"
#include "progression/catalog/ability_data.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/hero_data.h"

namespace quenvald {

// Fills the pop-up's data from code instead of a record, so the rules in Read are not applied to
// these values.
void UnlockableElementData::Init(Sprite sprite, std::string text) {
    icon = sprite;
    description = std::move(text);
}

void UnlockableElementData::Read(RecordReader& in) {
    in.Field("icon", icon).Required();
    in.Field("description", description).Required().TextKey();
}

void HeroRequirement::Read(RecordReader& in) {
    in.Field("hero", hero);
    in.Field("level", level).AtLeast(0);
}

void UnlockRequirement::Read(RecordReader& in) {
    in.Field("unlockedAfterChapter", unlockedAfterChapter);
    in.Field("heroRequirement", heroRequirement);
    in.Field("unlockableElementData", unlockableElementData);
}

void ItemUnlock::Read(RecordReader& in) {
    in.Field("items", items).Required();
    in.Field("requirements", requirements).Required();
}

void AbilityUnlock::Read(RecordReader& in) {
    in.Field("abilityData", abilityData).Required();
    in.Field("requirements", requirements).Required();
}

// Compares addresses, so the item must be the catalog's own object. The first entry that lists it
// wins. The result points into itemUnlocks and lasts only as long as that list is unchanged.
// Abilities are not searched.
const UnlockRequirement* UnlockData::GetUnlockRequirement(const DataAsset* item) const {
    for (const ItemUnlock& unlock : itemUnlocks) {
        if (std::ranges::find(unlock.items, item) != unlock.items.end()) return &unlock.requirements;
    }
    return nullptr;
}

void UnlockData::Read(RecordReader& in) {
    in.Field("itemUnlocks", itemUnlocks);
    // Not required, unlike the requirements of an item or ability: a default one has no conditions
    // and so leaves the feature open.
    in.Field("talentUnlockRequirement", talentUnlockRequirement);
    in.Field("chestUnlockRequirement", chestUnlockRequirement);
    in.Field("adventureRequirement", adventureRequirement);
    in.Field("difficultiesRequirement", difficultiesRequirement);
    in.Field("abilityUnlocks", abilityUnlocks);
    in.Field("seasonRequirement", seasonRequirement);
    in.Field("dailyQuestRequirement", dailyQuestRequirement);
}

}  // namespace quenvald
