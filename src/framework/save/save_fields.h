/*
 * Names the members of each saved record for a visitor, one overload per record type, so that
 * saving and loading share a single list. In save_text.cpp, ToJson passes a visitor that stores
 * each member under its key, and FromJson one that looks the key up and fills the member. The
 * overloads do not descend into nested records or lists: they hand those over whole, and the
 * visitor comes back for the overload that fits. A member without a line here is neither written
 * nor read, so it starts from its initial value at each load.
 */
#pragma once

#include "framework/save/legacy_save_records.h"
#include "framework/save/save_records.h"
#include "framework/save/save_version.h"

// The keys of every saved record, in the order in which they are written. Reading and writing both go by these lists.
// A key is part of the file format, so it stays as it is when a member is renamed.
namespace quenvald {

// These keys begin with capitals, as does "Version" below, and the lookup is exact. A file that
// said "minor" would leave Minor at the default that ReadVersion passes in, which is -1, and the
// version would count as unreadable.
void VisitFields(SaveVersion& record, auto&& visit) {
    visit("Major", record.Major);
    visit("Minor", record.Minor);
    visit("Revision", record.Revision);
}

// The version is a nested object, so 0.5.2 becomes {"Version": {"Major": 0, "Minor": 5,
// "Revision": 2}}.
void VisitFields(AppInfoSave& record, auto&& visit) {
    visit("Version", record.Version);
}

void VisitFields(CurrencySave_0_1& record, auto&& visit) {
    visit("id", record.id);
    visit("quantity", record.quantity);
}

void VisitFields(RefillableSave_0_1& record, auto&& visit) {
    visit("id", record.id);
    visit("lastRefillTimestamp", record.lastRefillTimestamp);
}

void VisitFields(ChapterDifficultySave_0_1& record, auto&& visit) {
    visit("topStage", record.topStage);
    visit("hasBeenSeen", record.hasBeenSeen);
    visit("milestoneRewards", record.milestoneRewards);
}

void VisitFields(ChapterSave_0_4& record, auto&& visit) {
    visit("chapterId", record.chapterId);
    // Read together with difficultySaves when the version file cannot be understood: a topStage of
    // 7 beside an empty difficultySaves marks the whole save as older than the current format.
    visit("topStage", record.topStage);
    visit("lastPlayedDifficulty", record.lastPlayedDifficulty);
    visit("tutorialComplete", record.tutorialComplete);
    visit("complete", record.complete);
    visit("hasShownUnlockableElements", record.hasShownUnlockableElements);
    visit("difficultySaves", record.difficultySaves);
}

void VisitFields(TalentSave_0_3& record, auto&& visit) {
    visit("talentId", record.talentId);
    visit("level", record.level);
}

void VisitFields(HeroSave_0_3& record, auto&& visit) {
    visit("id", record.id);
    visit("heroId", record.heroId);
    visit("level", record.level);
}

void VisitFields(GearSave_0_1& record, auto&& visit) {
    visit("id", record.id);
    visit("gearId", record.gearId);
    visit("consumed", record.consumed);
    visit("isNew", record.isNew);
    // When the version file cannot be understood, a record with a gearId and a count of 0 is taken
    // for one of the old single copies, so a current record must not hold that pair.
    visit("count", record.count);
}

void VisitFields(ChestSave_0_1& record, auto&& visit) {
    visit("id", record.id);
    visit("lastTimestamp", record.lastTimestamp);
}

void VisitFields(FreeRewardSave_0_1& record, auto&& visit) {
    visit("id", record.id);
    visit("lastTimestamp", record.lastTimestamp);
    visit("usedCount", record.usedCount);
}

// The rewards of a session, both lists of a season's end and the endless rewards share these keys,
// so a change here alters the format of all four lists.
void VisitFields(RewardSave_0_1& record, auto&& visit) {
    visit("rewardId", record.rewardId);
    visit("quantity", record.quantity);
}

void VisitFields(AbilitySave_0_1& record, auto&& visit) {
    visit("abilityId", record.abilityId);
    visit("count", record.count);
}

void VisitFields(GameSessionSave_0_1& record, auto&& visit) {
    visit("isActive", record.isActive);
    visit("stageIndex", record.stageIndex);
    visit("hp", record.hp);
    visit("maxHp", record.maxHp);
    visit("attackPower", record.attackPower);
    visit("attackSpeed", record.attackSpeed);
    visit("defense", record.defense);
    // A session without this key gets 1, the member's initial value, where the other numbers get
    // 0.
    visit("bulletCount", record.bulletCount);
    visit("hasBulletSpread", record.hasBulletSpread);
    visit("hasPierce", record.hasPierce);
    visit("criticalHitChance", record.criticalHitChance);
    visit("criticalHitDamage", record.criticalHitDamage);
    visit("dodgeChance", record.dodgeChance);
    visit("rewards", record.rewards);
    visit("abilities", record.abilities);
    visit("currentAbilityPoolIndex", record.currentAbilityPoolIndex);
    visit("softCurrency", record.softCurrency);
    visit("softCurrencyMultiplier", record.softCurrencyMultiplier);
    visit("reviveCount", record.reviveCount);
    visit("sessionTime", record.sessionTime);
}

void VisitFields(QuestObjectiveSave_0_1& record, auto&& visit) {
    visit("id", record.id);
    visit("count", record.count);
    visit("claimed", record.claimed);
}

void VisitFields(DailyQuestSave_0_1& record, auto&& visit) {
    visit("questObjectives", record.questObjectives);
    visit("timestamp", record.timestamp);
    visit("claimedRewards", record.claimedRewards);
    visit("progress", record.progress);
    visit("isServerTimestamp", record.isServerTimestamp);
}

void VisitFields(SeasonEndSave_0_1& record, auto&& visit) {
    visit("isUnseen", record.isUnseen);
    visit("seasonId", record.seasonId);
    visit("freeRewards", record.freeRewards);
    visit("premiumRewards", record.premiumRewards);
}

void VisitFields(SeasonSave_0_1& record, auto&& visit) {
    visit("timestamp", record.timestamp);
    visit("seasonId", record.seasonId);
    visit("premiumSeasonId", record.premiumSeasonId);
    visit("claimedFree", record.claimedFree);
    visit("claimedPremium", record.claimedPremium);
    visit("progress", record.progress);
    visit("unseenEnd", record.unseenEnd);
}

// This is the root of save.json. An absent key leaves its member as initialized, so an added
// member can do without a migrator if that value suits old saves. A key that holds the wrong kind
// of value makes the whole read fail.
void VisitFields(PlayerSave_0_5& record, auto&& visit) {
    visit("playerLevel", record.playerLevel);
    visit("selectedHero", record.selectedHero);
    visit("talentUpgradeCount", record.talentUpgradeCount);
    visit("lastChapterSelected", record.lastChapterSelected);
    visit("lastChapterIndex", record.lastChapterIndex);
    visit("isGrinding", record.isGrinding);
    visit("lastDifficultyIndex", record.lastDifficultyIndex);
    visit("lastEnergyTimestamp", record.lastEnergyTimestamp);
    visit("lastCommonChestTimeStamp", record.lastCommonChestTimeStamp);
    visit("lastRareChestTimeStamp", record.lastRareChestTimeStamp);
    visit("playCount", record.playCount);
    visit("sessionCount", record.sessionCount);
    visit("lastEndlessFloorCompleted", record.lastEndlessFloorCompleted);
    visit("gameSession", record.gameSession);
    visit("dailyQuest", record.dailyQuest);
    visit("season", record.season);
    visit("hasUnlockedAdventure", record.hasUnlockedAdventure);
    visit("hasVisitedAdventure", record.hasVisitedAdventure);
    visit("hasDoneUltimateTutorial", record.hasDoneUltimateTutorial);
    visit("tutorialInProgress", record.tutorialInProgress);
    visit("currencies", record.currencies);
    visit("refillables", record.refillables);
    visit("chapters", record.chapters);
    visit("talents", record.talents);
    visit("heroes", record.heroes);
    visit("gears", record.gears);
    visit("equippedGears", record.equippedGears);
    visit("chests", record.chests);
    visit("freeRewards", record.freeRewards);
    visit("endlessRewards", record.endlessRewards);
}

void VisitFields(WeaponSave_0_4& record, auto&& visit) {
    visit("id", record.id);
    visit("weaponId", record.weaponId);
    visit("level", record.level);
    visit("consumed", record.consumed);
}

// ShowsOlderFormat reads a save through this list that may well be current. A key shared with
// PlayerSave_0_5 must therefore hold a kind of value that suits both records, or a good save would
// be reported as damaged.
void VisitFields(PlayerSave_0_4& record, auto&& visit) {
    visit("energyCurrency", record.energyCurrency);
    // These two keys and "weapons" have no counterpart at the top level of PlayerSave_0_5, so a
    // value there gives an older save away. The session's own "softCurrency" lies one object
    // deeper and is not found here.
    visit("softCurrency", record.softCurrency);
    visit("hardCurrency", record.hardCurrency);
    visit("playerLevel", record.playerLevel);
    visit("selectedHero", record.selectedHero);
    visit("equippedMeleeId", record.equippedMeleeId);
    visit("equippedRangedId", record.equippedRangedId);
    visit("talentUpgradeCount", record.talentUpgradeCount);
    visit("lastChapterSelected", record.lastChapterSelected);
    visit("lastDifficultyIndex", record.lastDifficultyIndex);
    visit("lastEnergyTimestamp", record.lastEnergyTimestamp);
    visit("equippedGears", record.equippedGears);
    visit("chapters", record.chapters);
    visit("talents", record.talents);
    visit("weapons", record.weapons);
    visit("heroes", record.heroes);
    visit("gears", record.gears);
}

}  // namespace quenvald
