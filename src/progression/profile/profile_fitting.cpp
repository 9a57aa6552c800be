/*
 * Repairs a loaded save in place, section by section, with FitProfileToCatalog calling the
 * helpers. Amounts are raised to a floor or clamped, chapter, difficulty and ability pool indexes
 * outside their list go back to 0, and a missing hero selection or gear record is filled in.
 * Several helpers look a record up in the catalog first and pass over it when the lookup fails.
 * All of them work on the one profile, so a later helper sees what an earlier one changed.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "framework/catalog/asset_manager.h"
#include "framework/utilities/time_utils.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/hero_data.h"
#include "progression/catalog/player_data.h"
#include "progression/catalog/store_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/profile/player_profile.h"
#include "progression/profile/profile_setup.h"

namespace quenvald {
namespace {

// A talent's level, an ability's count and the number of bullets are each worked through one at a time. No player comes
// near this many, and two billion would hang the game.
constexpr int MostRepeats = 1000;

void RaiseTo(int least, int& value) {
    value = std::max(value, least);
}

bool IsIndex(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

void FitCounters(PlayerSave_0_5& save) {
    for (int* counter : {&save.talentUpgradeCount, &save.playCount, &save.sessionCount, &save.lastEndlessFloorCompleted,
                         &save.dailyQuest.progress, &save.season.progress}) {
        RaiseTo(0, *counter);
    }
}

void FitEndlessRewards(PlayerSave_0_5& save) {
    for (RewardProfile& reward : save.endlessRewards) {
        RaiseTo(0, reward.quantity);
    }
}

// Goes through the catalog's currencies, so a balance under an id that the catalog lacks is not
// visited.
void FitCurrencies(PlayerProfile& profile, const DatabaseConfig& catalog) {
    for (const CurrencyTypeData* currency : catalog.currencies) {
        profile.SetCurrency(currency->id, std::max(profile.GetCurrency(currency->id), 0));
    }
}

void FitFreeRewards(PlayerSave_0_5& save, const DatabaseConfig& catalog) {
    for (FreeRewardProfile& reward : save.freeRewards) {
        if (!catalog.assetManager.GetAsset<BuyableBundleData>(reward.id)) continue;
        // Loading empties a timestamp that does not parse. That stops the other timers, but this one always runs.
        if (reward.lastTimestamp.empty()) reward.lastTimestamp = TimeUtils::GetFormattedNow();
        RaiseTo(0, reward.usedCount);
    }
}

void FitHeroes(PlayerProfile& profile, const DatabaseConfig& catalog) {
    PlayerSave_0_5& save = profile.Content();
    const PlayerData& start = catalog.playerData;
    for (HeroProfile& hero : save.heroes) {
        if (catalog.GetHeroeById(hero.heroId) && hero.level < 1) hero.level = start.heroLevel;
    }

    // Takes the id of an owned instance and goes through its record to the catalog's heroId, so an
    // id with no record and a record with an unknown hero both fail.
    const auto isPlayable = [&](const std::string& instanceId) {
        IHeroProfile* hero = FindProfile(save.heroes, instanceId);
        return hero && catalog.GetHeroeById(hero->heroId);
    };
    if (isPlayable(save.selectedHero)) return;
    // The first playable hero in saved order takes over. AddHero runs only when there is none.
    const auto owned = std::ranges::find_if(save.heroes, isPlayable, &HeroProfile::id);
    save.selectedHero =
        owned != save.heroes.end() ? owned->id : profile.AddHero(start.defaultHero->id, start.heroLevel).id;
}

void FitTalents(PlayerSave_0_5& save, const DatabaseConfig& catalog) {
    // The ceiling grows with the catalog: 40 progression entries leave it at 1000, while 1500
    // raise it to 1500.
    const int highest = std::max(MostRepeats, static_cast<int>(catalog.talentProgressionData.list.size()));
    for (TalentProfile& talent : save.talents) {
        if (!catalog.assetManager.GetAsset<TalentData>(talent.talentId)) continue;
        talent.level = std::clamp(talent.level, 0, highest);
    }
}

void FitGear(PlayerProfile& profile, const DatabaseConfig& catalog) {
    PlayerSave_0_5& save = profile.Content();
    for (GearProfile& gear : save.gears) {
        if (catalog.GetGearById(gear.id)) RaiseTo(0, gear.count);
    }

    // The first item of each type stays on, and what is worn is owned.
    std::set<std::string> typesWorn;
    // The exchange empties the saved list and hands over the old one, which lives until the loop
    // ends, so the kept ids are appended in their old order. With two known items of one type and
    // then an unknown id, the first and the unknown id remain.
    for (std::string& id : std::exchange(save.equippedGears, {})) {
        if (catalog.GetGearById(id)) {
            if (!typesWorn.insert(catalog.gearProgressionData.GetProgression(id)->gearType).second) continue;
            if (!FindProfile(save.gears, id)) profile.AddGear(id).count = 1;
        }
        save.equippedGears.push_back(std::move(id));
    }
}

void FitChapter(ChapterProfile& profile, const ChapterData& chapter) {
    ChapterSave_0_4& record = profile.Content();
    if (chapter.tutorials.empty()) record.tutorialComplete = true;
    // An index must exist in both lists: 3 saved difficulties against 2 in the catalog allow 0 and
    // 1, and a saved 2 falls back to 0.
    const std::size_t playable = std::min(record.difficultySaves.size(), chapter.difficulties.size());
    if (!IsIndex(record.lastPlayedDifficulty, playable)) record.lastPlayedDifficulty = 0;
    for (ChapterDifficultyProfile& difficulty : record.difficultySaves) {
        // The upper bound is the number of stages itself, not the last index, so 10 stages allow 0
        // to 10.
        difficulty.topStage = std::clamp(difficulty.topStage, 0, static_cast<int>(chapter.stages.size()));
    }
}

void FitChapters(PlayerProfile& profile, const DatabaseConfig& catalog) {
    // Saves and catalog chapters are paired by position. Stopping at the shorter list keeps both
    // lookups in range and leaves surplus saves alone.
    for (std::size_t i = 0; i < std::min(profile.Chapters().size(), catalog.chapters.size()); ++i) {
        FitChapter(profile.ChapterProfiles()[i], *catalog.chapters[i]);
    }

    PlayerSave_0_5& save = profile.Content();
    if (IsIndex(save.lastChapterIndex, catalog.chapters.size())) return;
    save.lastChapterIndex = 0;
    // The flag has to follow the chapter just switched to: it is true only if the first saved
    // chapter is complete, and false when none is saved.
    save.isGrinding = !save.chapters.empty() && save.chapters.front().complete;
}

bool IsResumable(const PlayerSave_0_5& save, const DatabaseConfig& catalog) {
    if (!IsIndex(save.lastChapterIndex, catalog.chapters.size())) return false;
    const ChapterData& chapter = *catalog.chapters[save.lastChapterIndex];
    const int lastCleared = save.gameSession.stageIndex;
    // Tutorials and stages share one numbering: 2 tutorials and 10 stages accept 0 to 11, and -1
    // passes as well.
    return lastCleared == -1 || IsIndex(lastCleared, chapter.tutorials.size() + chapter.stages.size());
}

void FitGameSession(PlayerProfile& profile, const DatabaseConfig& catalog) {
    GameSessionProfile& session = profile.gameSessionProfile;
    if (!session.isActive) return;
    // Only the stage is given up here; the run's other numbers are still brought into range below.
    if (!IsResumable(profile.Content(), catalog)) session.stageIndex = GameSessionProfile::NoStageToResume;

    RaiseTo(1, session.hp);
    RaiseTo(1, session.baseHP);
    for (int* amount : {&session.calmAttackPower, &session.softCurrency, &session.reviveCount, &session.sessionTime}) {
        RaiseTo(0, *amount);
    }
    session.baseBulletCount = std::clamp(session.baseBulletCount, 1, MostRepeats);
    if (!IsIndex(session.currentAbilityPoolIndex, catalog.gameData.abilityPoolDataList.size())) {
        session.currentAbilityPoolIndex = 0;
    }
    for (RewardProfile& reward : session.rewardProfiles) {
        RaiseTo(0, reward.quantity);
    }
    for (AbilityProfile& ability : session.abilityProfiles) {
        ability.count = std::clamp(ability.count, 0, MostRepeats);
    }
}

void FitDailyQuest(DailyQuestSave_0_1& day, const DailyQuestConfigData& config) {
    // CanClaimAnyReward reads one flag per catalog reward with at(), which throws past the end.
    // Growing the list adds unclaimed flags, shrinking it drops the last ones.
    day.claimedRewards.resize(config.dailyQuestRewards.size());
    for (QuestObjectiveProfile& objective : day.questObjectives) {
        if (config.GetQuestObjectiveById(objective.id)) RaiseTo(0, objective.count);
    }
}

}  // namespace

void FitProfileToCatalog(PlayerProfile& profile, const DatabaseConfig& catalog) {
    PlayerSave_0_5& save = profile.Content();
    FitCounters(save);
    FitEndlessRewards(save);
    FitCurrencies(profile, catalog);
    FitFreeRewards(save, catalog);
    FitHeroes(profile, catalog);
    FitTalents(save, catalog);
    FitGear(profile, catalog);
    // Before the chapters: a run in a chapter that is gone must not be resumed in the first one.
    FitGameSession(profile, catalog);
    FitChapters(profile, catalog);
    FitDailyQuest(save.dailyQuest, catalog.dailyQuestConfigData);
}

}  // namespace quenvald
