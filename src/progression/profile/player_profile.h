#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "progression/profile/chapter_profile.h"
#include "progression/profile/daily_quest_profile.h"
#include "progression/profile/game_session_profile.h"
#include "progression/profile/profiles.h"
#include "progression/profile/season_profile.h"

namespace quenvald {

// The root of everything that is saved about the player. The registries change it and raise their OnChanged; everyone
// else reads it as an IPlayerProfile. Nothing here raises an event.
//
// Start-up fits it to the catalog (see FitProfileToCatalog), so no count is negative and a timestamp is empty or
// parses. The lists may still hold ids that the catalog does not know, and an id twice: skip the former, whose contents
// are unchecked, and take the first of the latter.
class PlayerProfile final {
public:
    PlayerProfile() = default;
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    // The registries write plain fields through this.
    PlayerSave_0_5& Content() { return _content; }
    // Call it after loading into Content().
    void PopulateFromSave();

    int PlayerLevel() const { return _content.playerLevel; }
    // The instance id of the selected hero.
    const std::string& SelectedHero() const { return _content.selectedHero; }
    int TalentUpgradeCount() const { return _content.talentUpgradeCount; }
    int LastChapterIndex() const { return _content.lastChapterIndex; }
    bool IsGrinding() const { return _content.isGrinding; }
    int PlayCount() const { return _content.playCount; }
    int SessionCount() const { return _content.sessionCount; }
    int LastEndlessFloorCompleted() const { return _content.lastEndlessFloorCompleted; }
    bool HasUnlockedAdventure() const { return _content.hasUnlockedAdventure; }
    bool HasVisitedAdventure() const { return _content.hasVisitedAdventure; }
    bool HasDoneUltimateTutorial() const { return _content.hasDoneUltimateTutorial; }
    const std::string& TutorialInProgress() const { return _content.tutorialInProgress; }

    const std::deque<CurrencyProfile>& Currencies() const { return _content.currencies; }
    const std::deque<RefillableProfile>& Refillables() const { return _content.refillables; }
    const std::deque<HeroProfile>& Heroes() const { return _content.heroes; }
    const std::deque<TalentProfile>& Talents() const { return _content.talents; }
    const std::deque<ChestProfile>& Chests() const { return _content.chests; }
    const std::deque<FreeRewardProfile>& FreeRewards() const { return _content.freeRewards; }
    const std::vector<std::string>& EquippedGears() const { return _content.equippedGears; }
    // In the order of the catalog's chapters, as far as the player has come.
    const std::deque<ChapterProfile>& Chapters() const { return _chapterProfiles; }
    std::deque<ChapterProfile>& ChapterProfiles() { return _chapterProfiles; }

    // A currency or a refill clock is registered when it is first asked for: empty, and stopped.
    int GetCurrency(std::string_view currencyId) const { return RegisterCurrency(currencyId).quantity; }
    bool CanConsume(std::string_view currencyId, int quantity) const { return GetCurrency(currencyId) >= quantity; }
    IRefillableProfile& GetRefillable(std::string_view currencyId) const;
    ICurrencyProfile& RegisterCurrency(std::string_view currencyId) const;

    // A balance stays between 0 and the largest int.
    void SetCurrency(std::string_view currencyId, int quantity);
    void AddCurrency(std::string_view currencyId, int quantity);
    void RemoveCurrency(std::string_view currencyId, int quantity);

    // Each appends a fresh record.
    ChapterProfile& AddChapter();
    HeroProfile& AddHero(std::string_view heroId, int level);
    TalentProfile& AddTalent(std::string_view talentId);
    GearProfile& AddGear(std::string_view gearId);
    ChestProfile& AddChest(std::string_view chestId);
    FreeRewardProfile& AddFreeReward(std::string_view id);

    // These check nothing: one item to a gear type is the gear registry's rule.
    void EquipGear(IGearProfile& gear);
    void UnEquipGear(IGearProfile& gear);

private:
    // Mutable because of what is registered on first reading.
    mutable PlayerSave_0_5 _content;
    std::deque<ChapterProfile> _chapterProfiles;

public:
    // A save always has these three records, a new player's too.
    GameSessionProfile gameSessionProfile{_content.gameSession};
    DailyQuestProfile dailyQuestProfile{_content.dailyQuest};
    SeasonProfile seasonProfile{_content.season};

    // What start-up found.
    bool hasMigrated = false;
    bool isReturningPlayer = false;
};

using IPlayerProfile = const PlayerProfile;

}  // namespace quenvald
