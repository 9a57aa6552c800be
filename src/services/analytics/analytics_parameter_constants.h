/*
 * Keeps one spelling for each string that analytics events use, so that code refers to a constant
 * and not to a literal. A constant's name and its string often differ, so look for the string, not
 * the name, when tracing a parameter in received data. UseDefaultProperties writes seven of these
 * keys; the values noted below are the ones it gives them.
 */
#pragma once

// The keys of the events' parameters. Dashboards are built on them, so they never change, odd spellings included.
namespace quenvald::AnalyticsParameterConstants {

// Holds a position counted from 1, not a chapter id.
inline constexpr const char* LastUnlockedChapter = "lastUnlockedChapter";
inline constexpr const char* HeroId = "heroId";
inline constexpr const char* HeroLvl = "heroLvl";
// The string says name, but the constant says id.
inline constexpr const char* GearId = "itemName";
inline constexpr const char* GearLevel = "itemLvl";
inline constexpr const char* MaxHp = "maxHP";
inline constexpr const char* RemainingHp = "remainingHP";
// The constants speak of soft currency where the strings say gold, here and in the reward below.
inline constexpr const char* SoftCurrency = "goldStored";
inline constexpr const char* AbilityList = "abilityList";
inline constexpr const char* AbilityChoice = "abilityChoice";
inline constexpr const char* AllAbilities = "allAbilities";
// A list of ids, taken from the equipped gear.
inline constexpr const char* EquippedGearList = "gearList";
inline constexpr const char* SoftCurrencyReward = "goldReward";
inline constexpr const char* RewardList = "rewardList";
inline constexpr const char* ChestType = "chestType";
// Alone among these strings it starts with a capital.
inline constexpr const char* FreeChest = "FreeChest";
inline constexpr const char* TalentResult = "talentResult";
inline constexpr const char* ReviveCount = "reviveCount";
inline constexpr const char* GiveUp = "giveUp";
inline constexpr const char* PurchaseContext = "purchaseContext";
inline constexpr const char* BundleId = "bundleId";
inline constexpr const char* PremiumPassActive = "premiumPassActive";
inline constexpr const char* SeasonLevel = "seasonLevel";
inline constexpr const char* AdContext = "adContext";
inline constexpr const char* PlayCount = "playthroughCount";
inline constexpr const char* TalentList = "talentList";
// Only the number of talent upgrades, without saying which.
inline constexpr const char* TalentCount = "talentCount";
// Not the same key as AnalyticsEventManager::SessionCountKey, which is spelled "Session Count".
inline constexpr const char* SessionCount = "sessionCount";
inline constexpr const char* FirstTime = "firstTime";
inline constexpr const char* LevelPlayTime = "levelPlayTime";
inline constexpr const char* GameMode = "gameMode";
inline constexpr const char* PreviousVersion = "previousVersion";
inline constexpr const char* CurrentVersion = "currentVersion";
// What the player holds, as a quantity for each currency id. What was spent has its own key,
// currenciesSpent.
inline constexpr const char* Currencies = "currencies";
inline constexpr const char* SessionTime = "sessionTime";
inline constexpr const char* UltimateName = "ultimateName";
inline constexpr const char* CurrenciesSpent = "currenciesSpent";
inline constexpr const char* RewardIndex = "rewardIndex";
inline constexpr const char* ProductId = "productId";
inline constexpr const char* ProductPrice = "productPrice";
// This string and the one for the fail reason lack the product prefix that their constants have.
inline constexpr const char* ProductLocalizedPrice = "localizedPrice";
inline constexpr const char* ProductCurrency = "productCurrency";
inline constexpr const char* ProductFailReason = "reason";
inline constexpr const char* PurchaseSandbox = "purchaseSandboxMode";
inline constexpr const char* DailyQuestId = "dailyQuestId";
inline constexpr const char* SeasonNumber = "seasonNumber";
inline constexpr const char* RewardTrack = "rewardTrack";

}  // namespace quenvald::AnalyticsParameterConstants
