/*
 * Reports upgrades, claims, opened screens and migrations. Each handler fills the cleared
 * `params`, then sends them under an event name. The three upgrade handlers follow with an
 * attribution event that picks a few of the same parameters, so these must be set before that
 * call.
 */
#include "services/analytics/observers/progress_observers.h"

#include "framework/catalog/database.h"
#include "framework/events/analytics_event_constants.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/gear/gear_registry.h"
#include "progression/wallet/player_registry.h"
#include "run/context/game_context_constants.h"
#include "services/analytics/analytics_parameter_constants.h"

namespace quenvald {

namespace Key = AnalyticsParameterConstants;
namespace Name = AnalyticsEventConstants;

void GearUpgradeObserver::OnEvent(const GearUpgradeEvent& event) {
    // The id must belong to a gear in the current database, because the lookup's result is
    // dereferenced directly.
    const GearData& gear = *analyticsEventManager->database.Current().GetGearById(event.gearId);
    params[Key::GearId] = event.gearId;
    // The event carries only the id, so the level is whatever the registry holds when the event is
    // handled.
    params[Key::GearLevel] = analyticsEventManager->gearRegistry.GetGearProgression(gear).level;
    AddGold();
    AddChapter();
    AddSpent(event.costResult);
    Send(Name::GearUpgrade);
    Attribute(&AdjustTokens::GearUpgrade, {Key::GearId, Key::GearLevel});
}

void TalentRollObserver::OnEvent(const TalentRolledEvent& event) {
    params[Key::TalentResult] = event.talentId;
    // A total from the player's profile, not a value of this one roll. Attribution gets it beside
    // the talent's id.
    params[Key::TalentCount] = analyticsEventManager->playerRegistry.PlayerProfile().TalentUpgradeCount();
    AddChapter();
    AddGold();
    AddTalents();
    AddSpent(event.costResult);
    Send(Name::TalentRoll);
    Attribute(&AdjustTokens::TalentUpgrade, {Key::TalentResult, Key::TalentCount});
}

void HeroLevelUpObserver::OnEvent(const HeroLevelUpEvent& event) {
    // The level comes from the registry's selected hero, not from the event. It must be set before
    // Attribute, which looks it up by key.
    AddHeroLevel();
    AddGold();
    AddChapter();
    AddSpent(event.costResult);
    Send(Name::HeroLevelUp);
    Attribute(&AdjustTokens::HeroUpgrade, {Key::HeroLvl});
}

void UiGearStatOpenedObserver::OnEvent(const EquipmentStatOpenedEvent& /*event*/) {
    AddChapter();
    Send(Name::UiGearStatOpened);
}

void UiMenuOpenedObserver::OnEvent(const MenuOpenedEvent& event) {
    AddChapter();
    // The menu's name is itself the event name, so each menu reports as its own event.
    Send(event.menuName);
}

void MigrationEventObserver::OnEvent(const MigrationEvent& event) {
    params[Key::PreviousVersion] = event.previousVersion;
    params[Key::CurrentVersion] = event.currentVersion;
    Send(Name::Migrated);
}

void MilestoneRewardClaimedObserver::OnEvent(const MilestoneRewardClaimedEvent& event) {
    // These three keys are the ones for a run's context, and they describe the milestone.
    // AddChapter adds the player's last unlocked chapter under a key of its own, so a reward of
    // chapter 2 claimed with chapter 5 unlocked reports both.
    params[GameContextConstants::ChapterIndex] = event.chapterIndex;
    params[GameContextConstants::StageIndex] = event.stageIndex;
    params[GameContextConstants::Difficulty] = event.difficulty;
    params[Key::RewardIndex] = event.rewardIndex;
    AddChapter();
    Send(Name::MilestoneRewardClaimed);
}

void DailyQuestCompleteObserver::OnEvent(const DailyQuestCompleteEvent& event) {
    // The quest and season handlers take their values from the event alone, without the shared
    // groups such as gold or chapter.
    params[Key::DailyQuestId] = event.dailyQuestId;
    Send(Name::DailyQuestComplete);
}

void DailyQuestRewardClaimedObserver::OnEvent(const DailyQuestRewardClaimedEvent& event) {
    params[Key::RewardIndex] = event.rewardIndex;
    Send(Name::DailyQuestRewardClaimed);
}

void SeasonRewardClaimedObserver::OnEvent(const SeasonRewardClaimedEvent& event) {
    params[Key::RewardIndex] = event.rewardIndex;
    params[Key::PremiumPassActive] = event.premiumPassActive;
    params[Key::SeasonNumber] = event.seasonNumber;
    params[Key::SeasonLevel] = event.seasonLevel;
    params[Key::RewardTrack] = event.rewardTrack;
    Send(Name::SeasonRewardClaimed);
}

}  // namespace quenvald
