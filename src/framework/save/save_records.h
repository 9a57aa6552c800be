#pragma once

#include <deque>
#include <string>
#include <vector>

// The player's whole progress, as it is written to "save.json". A record is named after the version in which its layout
// last changed. A new field needs a line in save_fields.h; a changed meaning needs a new record and a migrator.
//
// Profiles point into the lists of records while those grow, which is why they are deques: append to them, and never
// insert or erase in the middle. Timestamps are those of TimeUtils, and an empty one means "never".
namespace quenvald {

struct CurrencySave_0_1 {
    std::string id;
    int quantity = 0;
};

struct RefillableSave_0_1 {
    std::string id;
    std::string lastRefillTimestamp;
};

struct ChapterDifficultySave_0_1 {
    int topStage = 0;
    bool hasBeenSeen = false;
    // The positions of the milestones that have been claimed.
    std::vector<int> milestoneRewards;
};

struct ChapterSave_0_4 {
    // These two are only carried from older saves.
    std::string chapterId;
    int topStage = 0;

    int lastPlayedDifficulty = 0;
    bool tutorialComplete = false;
    bool complete = false;
    bool hasShownUnlockableElements = false;
    std::deque<ChapterDifficultySave_0_1> difficultySaves;
};

struct TalentSave_0_3 {
    std::string talentId;
    int level = 0;
};

struct HeroSave_0_3 {
    // The hero's catalog id, "_" and a unique id.
    std::string id;
    std::string heroId;
    int level = 0;
};

// All the copies of one piece of gear, under its catalog id.
struct GearSave_0_1 {
    std::string id;
    // These two date from before 0.8.0, when each copy had a record of its own.
    std::string gearId;
    bool consumed = false;

    bool isNew = false;
    int count = 0;
};

struct ChestSave_0_1 {
    std::string id;
    std::string lastTimestamp;
};

struct FreeRewardSave_0_1 {
    std::string id;
    std::string lastTimestamp;
    int usedCount = 0;
};

struct RewardSave_0_1 {
    // A currency or a loot table.
    std::string rewardId;
    int quantity = 0;
};

struct AbilitySave_0_1 {
    std::string abilityId;
    int count = 0;
};

// The hero's stat sheet in a campaign run that was interrupted.
struct GameSessionSave_0_1 {
    bool isActive = false;
    int stageIndex = 0;
    int hp = 0;
    int maxHp = 0;
    int attackPower = 0;
    float attackSpeed = 0;
    float defense = 0;
    int bulletCount = 1;
    bool hasBulletSpread = false;
    bool hasPierce = false;
    float criticalHitChance = 0;
    float criticalHitDamage = 0;
    float dodgeChance = 0;
    std::deque<RewardSave_0_1> rewards;
    std::deque<AbilitySave_0_1> abilities;
    int currentAbilityPoolIndex = 0;
    int softCurrency = 0;
    float softCurrencyMultiplier = 0;
    int reviveCount = 0;
    int sessionTime = 0;
};

struct QuestObjectiveSave_0_1 {
    std::string id;
    int count = 0;
    bool claimed = false;
};

struct DailyQuestSave_0_1 {
    std::deque<QuestObjectiveSave_0_1> questObjectives;
    std::string timestamp;
    // One for each progress chest.
    std::vector<bool> claimedRewards;
    int progress = 0;
    // The timestamp is the server's time. Older saves lack it, and their day may have begun by the device's clock.
    bool isServerTimestamp = false;
};

// A season's end that the player has not yet seen: its pop-up, with what it paid, comes at every start until it is
// closed.
struct SeasonEndSave_0_1 {
    bool isUnseen = false;
    int seasonId = 0;
    std::deque<RewardSave_0_1> freeRewards;
    std::deque<RewardSave_0_1> premiumRewards;
};

struct SeasonSave_0_1 {
    std::string timestamp;
    int seasonId = 0;
    // The season whose pass was bought.
    int premiumSeasonId = 0;
    std::vector<int> claimedFree;
    std::vector<int> claimedPremium;
    int progress = 0;
    SeasonEndSave_0_1 unseenEnd;
};

struct PlayerSave_0_5 {
    int playerLevel = 1;
    std::string selectedHero;
    int talentUpgradeCount = 0;
    std::string lastChapterSelected;
    int lastChapterIndex = 0;
    // The selected chapter was already complete when it was selected.
    bool isGrinding = false;

    // These four and lastChapterSelected are only carried from older saves.
    int lastDifficultyIndex = 0;
    std::string lastEnergyTimestamp;
    std::string lastCommonChestTimeStamp;
    std::string lastRareChestTimeStamp;

    int playCount = 0;
    int sessionCount = 0;
    int lastEndlessFloorCompleted = 0;
    GameSessionSave_0_1 gameSession;
    DailyQuestSave_0_1 dailyQuest;
    SeasonSave_0_1 season;
    bool hasUnlockedAdventure = false;
    bool hasVisitedAdventure = false;
    bool hasDoneUltimateTutorial = false;
    // The guided tutorial that was begun and not yet finished, or empty.
    std::string tutorialInProgress;
    std::deque<CurrencySave_0_1> currencies;
    std::deque<RefillableSave_0_1> refillables;
    // In the order of the catalog's chapters.
    std::deque<ChapterSave_0_4> chapters;
    std::deque<TalentSave_0_3> talents;
    std::deque<HeroSave_0_3> heroes;
    std::deque<GearSave_0_1> gears;
    std::vector<std::string> equippedGears;
    std::deque<ChestSave_0_1> chests;
    std::deque<FreeRewardSave_0_1> freeRewards;
    // The loot of the endless floor in play, from when it is banked until it is granted.
    std::deque<RewardSave_0_1> endlessRewards;
};

}  // namespace quenvald
