/*
 * Checks unlock requirements against chapter progress and the selected hero's level. The item and
 * ability checks look up a requirement in the current catalog and pass it to HasRequirements,
 * where a null pointer counts as met. No result is stored, so an answer can change as the player
 * progresses.
 */
#include "progression/rewards/unlock_manager.h"

#include "framework/catalog/database.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/unlock_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {

bool UnlockManager::HasRequirements(const UnlockRequirement& requirement) const {
    const ChapterData* chapter = requirement.unlockedAfterChapter;
    if (chapter && !_chapterRegistry.IsChapterComplete(*chapter)) return false;
    // Both parts are optional, and those present must all hold. With a required level of 5, level
    // 5 passes and 4 does not.
    return !requirement.heroRequirement || _playerRegistry.GetSelectedHeroLevel() >= requirement.heroRequirement->level;
}

bool UnlockManager::HasRequirements(const UnlockRequirement* requirement) const {
    return !requirement || HasRequirements(*requirement);
}

const UnlockRequirement* UnlockManager::GetUnlockRequirement(const DataAsset* item) const {
    return _database.Current().unlockData.GetUnlockRequirement(item);
}

bool UnlockManager::IsItemUnlocked(const DataAsset* item) const {
    return HasRequirements(GetUnlockRequirement(item));
}

bool UnlockManager::IsAbilityUnlocked(const AbilityData& ability) const {
    for (const AbilityUnlock& unlock : _database.Current().unlockData.abilityUnlocks) {
        // Abilities are matched by address, and the first match decides.
        if (unlock.abilityData == &ability) return HasRequirements(unlock.requirements);
    }
    return true;
}

}  // namespace quenvald
