/*
 * Reads and raises the talent levels in the player's save, and works out sums, boosts and prices
 * from them and the catalog on demand. A talent without a saved entry counts as level 0, so these
 * questions also work for talents never won. LevelUpTalent is the one method that changes
 * anything, and it raises OnChanged after both the level and the upgrade count are written.
 */
#include "progression/talents/talent_registry.h"

#include <algorithm>
#include <stdexcept>

#include "framework/catalog/database.h"
#include "platform/core/math.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/talent_data.h"

namespace quenvald {

void TalentRegistry::LevelUpTalent(const TalentData& talent) {
    // Entries are found by id alone, so talents without one would all share a single entry.
    if (talent.id.empty()) throw std::invalid_argument("Talent Data should have an id provided. Please check Data");

    TalentProfile* owned = Find(talent);
    // A reference into the save, whether the entry was found or has just been added. With a plain
    // int the new level would be lost.
    int& level = (owned ? *owned : _playerProfile.AddTalent(talent.id)).level;
    level = SaturatingAdd(level, 1);
    _playerProfile.Content().talentUpgradeCount = SaturatingAdd(_playerProfile.TalentUpgradeCount(), 1);
    OnChanged.Raise();
}

// The pointer leads into the save's deque, so it does not outlast the removal of entries.
TalentProfile* TalentRegistry::Find(const TalentData& talent) const {
    std::deque<TalentProfile>& owned = _playerProfile.Content().talents;
    const auto found = std::ranges::find(owned, talent.id, &TalentProfile::talentId);
    return found == owned.end() ? nullptr : &*found;
}

ITalentProfile* TalentRegistry::GetTalentProfileByTalentData(const TalentData& talent) const {
    return Find(talent);
}

int TalentRegistry::GetTalentLevel(const TalentData& talent) const {
    ITalentProfile* owned = Find(talent);
    return owned ? owned->level : 0;
}

float TalentRegistry::GetTalentBoost(const TalentData& talent) const {
    return talent.GetIncrementByLevel(GetTalentLevel(talent));
}

int TalentRegistry::GetLevelSumOfTier(int tier) const {
    int sum = 0;
    for (const TalentData* talent : _database.Current().talents) {
        if (talent->tier == tier) sum = SaturatingAdd(sum, GetTalentLevel(*talent));
    }
    return sum;
}

// The levels of all the catalog's talents together choose the price: levels 3, 0 and 2 look up 5.
// A saved entry whose talent is not in the catalog adds nothing.
const TalentProgressionDataElement* TalentRegistry::GetCurrentTalentProgression() const {
    const DatabaseConfig& catalog = _database.Current();
    int total = 0;
    for (const TalentData* talent : catalog.talents) {
        total = SaturatingAdd(total, GetTalentLevel(*talent));
    }
    return catalog.talentProgressionData.GetProgressionAtLevel(total);
}

bool TalentRegistry::CanUpgradeTalent() const {
    const TalentProgressionDataElement* price = GetCurrentTalentProgression();
    // The null check covers the end of the rolls: no price means no upgrade, whatever the balance.
    return price && _playerProfile.CanConsume(price->currency, price->cost);
}

}  // namespace quenvald
