/*
 * Gives the analytics event names one spelling in code. The constants are pointers to string
 * literals, so compare them by content, through std::string or std::string_view, since == on two
 * pointers compares addresses. A value need not follow the name of its constant, so search for
 * both when tracing an event.
 */
#pragma once

// The names under which game events reach the analytics services. The five screens' names double as menu names.
namespace quenvald::AnalyticsEventConstants {

inline constexpr const char* PlaythroughStart = "playthrough_start";
inline constexpr const char* PlaythroughComplete = "playthrough_complete";
inline constexpr const char* PlaythroughFailed = "playthrough_failed";
inline constexpr const char* PlayerRevived = "player_revived";
inline constexpr const char* PlayerDied = "player_died";
inline constexpr const char* ChestOpened = "chest_opened";
// Gear in code is an item in the name that is sent, much as the shop below is sent as a store.
inline constexpr const char* GearUpgrade = "item_upgrade";
inline constexpr const char* TalentRoll = "talent_roll";
inline constexpr const char* AbilityChosen = "ability_chosen";
inline constexpr const char* HeroLevelUp = "hero_levelup";
inline constexpr const char* UltimateActivated = "ultimate_activated";
inline constexpr const char* UiShopOpened = "ui_store_opened";
inline constexpr const char* UiHeroOpened = "ui_hero_opened";
inline constexpr const char* UiGearOpened = "ui_gear_opened";
inline constexpr const char* UiGearStatOpened = "ui_gear_stat_opened";
inline constexpr const char* UiTalentOpened = "ui_talent_opened";
inline constexpr const char* UiAdventureOpened = "ui_adventure_opened";
inline constexpr const char* Migrated = "migrated";
inline constexpr const char* StageCompleted = "stage_completed";
inline constexpr const char* MilestoneRewardClaimed = "milestone_reward_claimed";
// The tense differs between families: a purchase has "purchase_started" where a run has
// "playthrough_start". Take the constant rather than composing a name by pattern.
inline constexpr const char* PurchaseStart = "purchase_started";
inline constexpr const char* PurchaseComplete = "purchase_complete";
inline constexpr const char* PurchaseFailed = "purchase_failed";
inline constexpr const char* BundleBought = "bundle_bought";
inline constexpr const char* DailyQuestComplete = "daily_quest_complete";
inline constexpr const char* DailyQuestRewardClaimed = "daily_quest_reward_claimed";
inline constexpr const char* SeasonRewardClaimed = "season_reward_claimed";
inline constexpr const char* PremiumPassPurchased = "premium_pass_purchased";
inline constexpr const char* AdWatched = "ad_watched";
inline constexpr const char* AdCompleted = "ad_completed";
// Spelt with one l, unlike AdEvent::AdState::Cancelled.
inline constexpr const char* AdCanceled = "ad_canceled";
inline constexpr const char* AdUnavailable = "ad_unavailable";

}  // namespace quenvald::AnalyticsEventConstants
