// The states of a campaign run, the screens that they show and the answers of those screens.
#include "framework/ads/game_ads_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/localization/localization_manager.h"
#include "platform/app/application.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/stage_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/events/progression_events.h"
#include "run/context/game_context.h"
#include "run/hero/hero.h"
#include "run/session/game_session_registry.h"
#include "run/stats/hero_stats.h"

namespace quenvald {

void GameContext::RegisterStates() {
    const auto add = [this](State state, std::function<void()> enter, std::function<void()> exit = {}) {
        _stateMachine.RegisterState(state, {.OnEnter = std::move(enter), .OnExit = std::move(exit)});
    };
    add(
        State::Play, [this] { OnEnterPlay(); }, [this] { OnExitPlay(); });
    _stateMachine.RegisterState(State::ChapterProgress, {.OnUpdate = [this] {
                                    if (App().pointer.IsHeld()) StartLevel();
                                }});
    add(State::Dead, {});
    add(State::ChapterComplete, [this] { OnEnterChapterComplete(); });
}

std::string GameContext::StageTitle() const {
    const char* key = IsInTutorial() ? "SCRIPT_Game_Tutorial_Number" : "SCRIPT_Game_Stage_Number";
    return localizer->TranslateWithArgs(key, CurrentStageIndex() + 1);
}

void GameContext::OnLanguageChange() {
    BaseGameContext::OnLanguageChange();
}

// Before a fight

// The fight

void GameContext::OnEnterPlay() {
    _sessionTimer.enabled = true;
    _sessionTimer.Resume();
    hero->playEnabled = true;
}

void GameContext::OnExitPlay() {
    _sessionTimer.Pause();
    _sessionTimer.enabled = false;
    hero->playEnabled = false;
}

// The ends

void GameContext::ShowReviveScreen() {
    ExitGame();
}

void GameContext::ShowGameOver([[maybe_unused]] bool gaveUp) {
    ExitGame();
}

void GameContext::OnEnterChapterComplete() {
    const bool firstTime = !Profile().Complete();
    chapterRegistry->CompleteChapter();

    GameCompleteEvent event;
    Describe(event, firstTime);
    eventDispatcher->Dispatch(event);
    onChapterComplete.Raise();
    ExitGame();
}

}  // namespace quenvald
