/*
 * Reports the course of a run: start, end, deaths, revivals and choices. Each handler fills the
 * cleared `params` from the event's context, its own fields and the shared groups, then sends
 * them. Starts and completions add attribution events only the first time, while a revival adds
 * one every time.
 */
#include "services/analytics/observers/run_observers.h"

#include "framework/events/analytics_event_constants.h"
#include "progression/catalog/ability_data.h"
#include "run/context/game_context_constants.h"
#include "services/analytics/analytics_parameter_constants.h"
#include "services/analytics/analytics_utils.h"

namespace quenvald {
namespace {

namespace Key = AnalyticsParameterConstants;
namespace Name = AnalyticsEventConstants;
using GameContextConstants::ChapterIndex;

// Chapters are compared by the number in the context, where the first is 1.
constexpr int FirstChapter = 1;
// What attribution is told of a run that is in no chapter.
constexpr int NoChapter = -1;

}  // namespace

void PlaythroughStartObserver::OnEvent(const GameStartEvent& event) {
    AddContext(event.contextSpecificParams);
    AddLoadout();
    AddChapter();
    params[Key::FirstTime] = event.firstTime;
    AddSpent(event.costResult);
    Send(Name::PlaythroughStart);

    if (!event.firstTime) return;
    // Comes after Send, so -1 can reach attribution but not the event above. It also makes sure
    // that Attribute finds the key.
    params.Add(ChapterIndex, NoChapter);
    Attribute(&AdjustTokens::FirstTimeChapterStarted, {ChapterIndex});
}

void PlaythroughCompleteObserver::OnEvent(const GameCompleteEvent& event) {
    AddRunSuccess(event);
    Send(Name::PlaythroughComplete);

    if (!event.firstTime) return;
    params.Add(ChapterIndex, NoChapter);
    // Completing chapter 1 for the first time sends two attribution events: this one without
    // parameters, then the general one with 1. Chapter 2 sends only the general one.
    if (params[ChapterIndex] == AnalyticsValue(FirstChapter)) Attribute(&AdjustTokens::FirstTimeChapter1Complete);
    Attribute(&AdjustTokens::FirstTimeChapterComplete, {ChapterIndex});
}

void StageCompleteObserver::OnEvent(const StageCompleteEvent& event) {
    // Shares its parameters with a completed playthrough, but sends nothing to attribution, even
    // the first time.
    AddRunSuccess(event);
    Send(Name::StageCompleted);
}

void PlaythroughFailedObserver::OnEvent(const GameFailedEvent& event) {
    AddContext(event.contextSpecificParams);
    AddLoadout();
    params[Key::SoftCurrencyReward] = event.softCurrencyReward;
    params[Key::RewardList] = AnalyticsUtils::GetFormattedRewards(event.rewards);
    params[Key::AllAbilities] = event.allAbilities;
    params[Key::ReviveCount] = event.reviveCount;
    // Set only for a failed run, which in turn reports no remaining health and no first-time flag.
    params[Key::GiveUp] = event.giveUp;
    params[Key::LevelPlayTime] = event.timeInSeconds;
    Send(Name::PlaythroughFailed);
}

void PlayerRevivedObserver::OnEvent(const ReviveEvent& event) {
    AddContext(event.contextSpecificParams);
    params[Key::ReviveCount] = event.reviveCount;
    AddSpent(event.costResult);
    Send(Name::PlayerRevived);
    // Passes no keys, so attribution learns only that a revival took place.
    Attribute(&AdjustTokens::Revive);
}

void PlayerDiedObserver::OnEvent(const PlayerDiedEvent& event) {
    AddContext(event.contextSpecificParams);
    AddLoadout();
    params[Key::AllAbilities] = event.allAbilities;
    params[Key::ReviveCount] = event.reviveCount;
    params[Key::LevelPlayTime] = event.timeInSeconds;
    Send(Name::PlayerDied);
}

void AbilitySelectedObserver::OnEvent(const AbilitySelectedEvent& event) {
    IdList offered;
    // The ids keep the order of the offer. The pointers must be valid, as must the selected
    // ability's.
    for (const AbilityData* ability : event.abilities) {
        offered.push_back(ability->id);
    }
    AddContext(event.contextSpecificParams);
    params[Key::AbilityList] = offered;
    params[Key::AbilityChoice] = event.abilitySelected->id;
    Send(Name::AbilityChosen);
}

void UltimateActivatedObserver::OnEvent(const UltimateActivatedEvent& event) {
    params[Key::UltimateName] = event.ultimateName;
    AddHeroLevel();
    AddGold();
    AddChapter();
    // Added last here, so on a shared key the context replaces the values set above; the other
    // handlers add it first.
    AddContext(event.contextSpecificParams);
    Send(Name::UltimateActivated);
}

}  // namespace quenvald
