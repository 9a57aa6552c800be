// The states of a campaign run, the screens that they show and the answers of those screens.
#include "framework/ads/game_ads_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/localization/localization_manager.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/stage_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/events/progression_events.h"
#include "run/context/game_context.h"
#include "run/context/game_context_constants.h"
#include "run/hero/hero.h"
#include "run/hud/hp_bar_controller.h"
#include "run/hud/pause_button_controller.h"
#include "run/hud/soft_currency_controller.h"
#include "run/hud/stage_info_controller.h"
#include "run/hud/swipe_to_shoot_controller.h"
#include "run/loot/reward_controller.h"
#include "run/screens/ability_choice/ability_selector_controller.h"
#include "run/screens/revive/pay_to_revive_controller.h"
#include "run/screens/run_end/chapter_complete_controller.h"
#include "run/screens/run_end/game_over_controller.h"
#include "run/screens/stage_start/new_stage_controller.h"
#include "run/session/game_session_registry.h"
#include "run/stats/hero_stats.h"

namespace quenvald {

// The start panel and the ability selector begin hidden, because entering their states is what
// shows them. Both end screens share OfferDoubleReward and differ only in the ad context that they
// pass.
void GameContext::WireCampaignViews() {
    newStageController->OnTap.Subscribe(*this, &GameContext::OnChapterProgressContinue);
    newStageController->Hide();

    abilitySelectorController->Construct(*adsManager);
    abilitySelectorController->OnAbilitySelected.Subscribe(*this, &GameContext::OnAbilitySelected);
    abilitySelectorController->OnAbilityRerollActivated.Subscribe(*this, &GameContext::OnAbilityRerollActivated);
    abilitySelectorController->Hide();

    gameOverController->OnWatchAd.Subscribe(
        *this, [this] { OfferDoubleReward(*gameOverController, GameContextConstants::AdContextGameOver); });
    chapterCompleteController->OnWatchAd.Subscribe(*this, [this] {
        OfferDoubleReward(*chapterCompleteController, GameContextConstants::AdContextChapterComplete);
    });
}

// Where a state's entry opens a panel, its exit closes it, so a caller has only to change the
// state. The bars and counters are not part of this pairing: they stay up from state to state
// until ChapterProgress hides them. Dead has no actions, since EnterDead commits the result itself
// and the revive and game over screens are opened by calls of their own.
void GameContext::RegisterStates() {
    const auto add = [this](State state, std::function<void()> enter, std::function<void()> exit = {}) {
        _stateMachine.RegisterState(state, {.OnEnter = std::move(enter), .OnExit = std::move(exit)});
    };
    add(
        State::Play, [this] { OnEnterPlay(); }, [this] { OnExitPlay(); });
    add(
        State::ChapterProgress, [this] { OnEnterChapterProgress(); }, [this] { newStageController->Hide(); });
    add(
        State::SelectAbility, [this] { OnEnterSelectAbility(); }, [this] { abilitySelectorController->Hide(); });
    add(
        State::SwipeToShoot, [this] { OnEnterSwipeToShoot(); }, [this] { swipeToShootController->Hide(); });
    add(State::Dead, {});
    add(State::ChapterComplete, [this] { OnEnterChapterComplete(); });
}

// Stage indices start at 0 and the titles at 1, so index 0 is shown as number 1.
std::string GameContext::StageTitle() const {
    const char* key = IsInTutorial() ? "SCRIPT_Game_Tutorial_Number" : "SCRIPT_Game_Stage_Number";
    return localizer->TranslateWithArgs(key, CurrentStageIndex() + 1);
}

void GameContext::OnLanguageChange() {
    BaseGameContext::OnLanguageChange();
    rewardController->Refresh();
}

// Before a fight

void GameContext::OnEnterChapterProgress() {
    stageInfoController->Hide();
    hpBarController->Hide();
    pauseButtonController->Hide();
    softCurrencyController->Hide();
    // At index 0 the title counts 1, and the two numbers passed are 1 and 2, for this stage and
    // the one after it.
    stageInfoController->SetInfo({StageTitle(), CurrentStageIndex() + 1, CurrentStageIndex() + 2});
    newStageController->Show(StageTitle(), CurrentStageIndex());
}

void GameContext::OnChapterProgressContinue() {
    // Cleared first, because the last line picks the next state by whether there is an offer. A
    // leftover from an earlier stage would open the selector where this stage offers nothing.
    _abilityCandidates.clear();
    if (CurrentStage().abilitySelection && !_skipNextAbilitySelection) {
        _abilityCandidates = RollAbilityOffer(*this);
        TryReplaceWithPreviousChapterAbility(_abilityCandidates, *this, CurrentChapter());
    }
    // The offer is empty when the stage has no selection, when a resumed run has already made its
    // choice, or when nothing could be rolled. In each case the run goes straight to the swipe.
    _stateMachine.ChangeState(_abilityCandidates.empty() ? State::SwipeToShoot : State::SelectAbility);
}

void GameContext::OnEnterSelectAbility() {
    onAbilitySelection.Raise();
    abilitySelectorController->Show(AbilitySelectorController::Parameters{_abilityCandidates, true});
    stageInfoController->Show();
    hpBarController->Show();
}

void GameContext::OnAbilityRerollActivated() {
    // An empty roll keeps the previous offer, so the selector is not reopened without candidates.
    if (AbilityOffer offer = RollAbilityOffer(*this); !offer.empty()) _abilityCandidates = std::move(offer);
    // The state stays SelectAbility, so its exit and entry do not run and the selector has to be
    // hidden and shown by hand.
    abilitySelectorController->Hide();
    abilitySelectorController->Show(AbilitySelectorController::Parameters{_abilityCandidates, false});
}

void GameContext::OnAbilitySelected(const AbilityData& ability) {
    TakeAbility(ability, _abilityCandidates);
    // Committed before the state moves on, so that a run interrupted at the swipe already has the
    // choice in its session.
    _gameSessionRegistry->CommitAbilities(*heroStats);
    _stateMachine.ChangeState(State::SwipeToShoot);
}

void GameContext::OnEnterSwipeToShoot() {
    swipeToShootController->Show();
    stageInfoController->Show();
    hpBarController->Show();
    softCurrencyController->Show();
    rewardController->Refresh();
}

// The fight

void GameContext::OnEnterPlay() {
    // Must come before Resume, which ignores a timer that is not enabled.
    _sessionTimer.enabled = true;
    _sessionTimer.Resume();
    hero->playEnabled = true;
    stageInfoController->Show();
    hpBarController->Show();
    pauseButtonController->Show();
    softCurrencyController->Show();
}

void GameContext::OnExitPlay() {
    // Must come before the timer is disabled, or Pause would return early and the fight's seconds
    // would be lost. A fight of 12.9 seconds adds 12.
    _sessionTimer.Pause();
    _sessionTimer.enabled = false;
    hero->playEnabled = false;
}

// The ends

// A death is the end of the run unless the hero is revived, so that closing the game on the screens that follow it ends
// the run and pays it out as giving up does, and does not bring the hero back.
void GameContext::EnterDead() {
    // Changed first: leaving Play pauses the timer and adds the fight's seconds before the result
    // is committed.
    _stateMachine.ChangeState(State::Dead);
    _gameSessionRegistry->CommitResult(*heroStats);
}

// Takes back the result that EnterDead committed, so that the session no longer counts the run as
// ended, and then saves the counters of the run that goes on.
void GameContext::OnRevived() {
    _gameSessionRegistry->WithdrawResult(*heroStats);
    CommitCounters();
}

void GameContext::ShowReviveScreen() {
    payToReviveController->Show(
        PayToReviveController::Parameters{rewardController->PendingSoftCurrency(), heroStats->reviveCount,
                                          rewardController->PendingDrops(), GetReviveCurrencyData()});
}

void GameContext::ShowGameOver(bool gaveUp) {
    // The flag says whether doubling is offered. After a death it is, whatever was won; after
    // giving up it is only if there are coins to double, so 0 coins give false and 5 give true.
    gameOverController->Show(GameOverController::Parameters{!gaveUp || heroStats->softCurrency > 0});
}

void GameContext::OnEnterChapterComplete() {
    // Read before CompleteChapter, which may change the answer. The event needs to know how things
    // stood before this win.
    const bool firstTime = !Profile().Complete();
    chapterRegistry->CompleteChapter();
    _gameSessionRegistry->CommitResult(*heroStats);
    chapterCompleteController->Show(ChapterCompleteController::Parameters{true});

    GameCompleteEvent event;
    Describe(event, firstTime);
    eventDispatcher->Dispatch(event);
    onChapterComplete.Raise();
}

// Hides the end screen for the length of the ad and shows it again with the outcome. The screen is
// held by reference until the ad answers, so it has to live that long.
template <class EndScreen>
void GameContext::OfferDoubleReward(EndScreen& screen, const char* adContext) {
    const auto finish = [this, &screen](AdResult result) {
        const bool watched = result == AdResult::Complete;
        if (watched) {
            // 120 coins become 240, and a sum too large for the type stops at its limit. The
            // result is committed again, because the one saved when the run ended holds the single
            // amount.
            heroStats->softCurrency = SaturatingMultiply(heroStats->softCurrency, 2);
            _gameSessionRegistry->CommitResult(*heroStats);
        }
        // A watched ad brings the screen back without the offer, so the reward is doubled once.
        // Any other result leaves the offer open for another try.
        screen.Show(typename EndScreen::Parameters{!watched});
    };
    screen.Hide();
    // When no ad can be started, finish is called directly; otherwise the screen would stay
    // hidden.
    if (!adsManager->ShowRewarded({*this, finish}, adContext)) finish(AdResult::Unavailable);
}

}  // namespace quenvald
