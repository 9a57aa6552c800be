/*
 * Names the translation keys, so that a misspelt constant fails to compile where a misspelt string
 * would merely show up on screen. A constant is passed to GetTranslation, or to TranslateWithArgs
 * when its text has placeholders. Look-ups match the key exactly, including case and spaces, so a
 * value here and its entry in the text files must change together.
 */
#pragma once

// The keys that code asks for. Their texts are in content/text/en/common.json.
namespace quenvald::TextIDs {

inline constexpr char PraiseNice[] = "DATA_Praise_Nice";
inline constexpr char PraiseGreat[] = "DATA_Praise_Great";
inline constexpr char PraiseAwesome[] = "DATA_Praise_Awesome";
inline constexpr char PraiseAmazing[] = "DATA_Praise_Amazing";
inline constexpr char LeaveBlank[] = "Leave_Blank";
inline constexpr char WaveNumber[] = "SCRIPT_Endless_Wave";
inline constexpr char StageNumber[] = "SCRIPT_Game_Stage_Number";
// Several constants are named more loosely than their keys, so check the value before using one in
// a new place.
inline constexpr char TutorialNumber[] = "SCRIPT_Game_Tutorial_Number";
inline constexpr char LevelShort[] = "SCRIPT_Level_Short_Number";
inline constexpr char CompleteChapterToUnlock[] = "SCRIPT_Complete_Chapter_To_Unlock";
inline constexpr char CompleteDifficultyToUnlock[] = "SCRIPT_Complete_Difficulty_To_Unlock";
inline constexpr char TopStage[] = "SCRIPT_Top_stage_out_of";
// With the text "Tower {0}" and an index of 2, TranslateWithArgs(TowerNumber, index + 1) gives
// "Tower 3".
inline constexpr char TowerNumber[] = "UI_Tower_Number";
inline constexpr char GearSlotLocked[] = "UI_Gear_Slot_Locked";
inline constexpr char RequiredCurrency[] = "UI_Not_Enough_Currency_Required_Amount";
inline constexpr char ConvertibleInstruction[] = "UI_Not_Enough_Currency_Exchange_Amount";
inline constexpr char InconvertibleInstruction[] = "UI_Not_Enough_Currency_View_Shop";
inline constexpr char ShopButton[] = "SCRIPT_Not_Enough_Currency_Shop_Button";
inline constexpr char RefillRefillable[] = "SCRIPT_Refill_Refillable";
inline constexpr char CompleteTowerForShop[] = "SCRIPT_Complete_Tower_For_Shop";
// The signs around the word are part of the key and must appear in the text files too.
inline constexpr char Free[] = "@@Free@@";
inline constexpr char UnlockTalents[] = "SCRIPTS_Talents_Unlocks_At";
inline constexpr char UpgradedTimes[] = "SCRIPTS_Talents_Upgraded_Times";
inline constexpr char LockedUpper[] = "DATA_Reward_Locked";
inline constexpr char PurchaseFailTitle[] = "SCRIPT_Purchase_Failed";
// NetworkConnectionErrorDescription below has the same key, so rewording this text changes both
// messages. Give one of them a new key if they are to differ.
inline constexpr char PurchaseFailDescription[] = "SCRIPT_Network_Failure";
inline constexpr char OkayButtonLabel[] = "SCRIPT_Confirm_Okay_Upper";
// Equal to the analytics name AnalyticsEventConstants::AdUnavailable, but used as a text key; the
// two can be renamed independently.
inline constexpr char AdUnavailableTitle[] = "ad_unavailable";
inline constexpr char AdUnavailableDescription[] = "please_try_later";
inline constexpr char StagesToGo[] = "SCRIPT_Stages_To_Go";
inline constexpr char BestStage[] = "SCRIPT_Stages_Best";
inline constexpr char FreeIn[] = "SCRIPT_Shop_Free_In";
inline constexpr char ReachHeroLevelAdventure[] = "SCRIPT_Reach_Level_For_Adventure";
inline constexpr char AdventureLevel[] = "SCRIPT_Adventure_Level";
inline constexpr char LevelShortUpper[] = "SCRIPT_Level_Short_Number_Upper";
// Despite its general name, the key belongs to the hero's ultimate.
inline constexpr char UnlocksAtLevel[] = "SCRIPT_Hero_Ultimate_Unlocks_At";
inline constexpr char IDMilestoneObjective[] = "SCRIPT_Id_Milestone_Objective";
inline constexpr char IDMilestoneObjectivesClaimed[] = "SCRIPT_Id_Milestone_Objectives_Claimed";
inline constexpr char TimeRemaining[] = "SCRIPT_Time_Remaining";
inline constexpr char UnlockDailyQuests[] = "SCRIPT_DailyQuests_Unlocks_At";
// The prefix is "Script_" here and "SCRIPT_" in the next key. Evening out the case on one side
// only would break the look-up.
inline constexpr char SeasonBigNumber[] = "Script_Season_BigNumber";
inline constexpr char SeasonNumber[] = "SCRIPT_Season_Number";
inline constexpr char SkipLabel[] = "SCRIPT_Season_Skip_Title";
inline constexpr char SkipDescription[] = "SCRIPT_Season_Skip_Description";
inline constexpr char NetworkConnectionError[] = "SCRIPT_Network_Connection_Error";
inline constexpr char NetworkConnectionErrorDescription[] = "SCRIPT_Network_Failure";
inline constexpr char UnlockSeason[] = "SCRIPT_Season_Unlocks_At";
// This and the next one read like finished text but are keys. If the entry is missing, the player
// sees "Starts in", since a missing key comes back as itself.
inline constexpr char StartsIn[] = "Starts in";
inline constexpr char EndsIn[] = "Ends in";

}  // namespace quenvald::TextIDs
