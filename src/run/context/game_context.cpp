// The course of a campaign run: start-up, resuming, and loading and completing stages. What each state shows is in
// game_context_states.cpp.
#include "run/context/game_context.h"

#include "framework/events/event_dispatcher.h"
#include "platform/physics/collider.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/stage_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/catalog/template_sorts.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/events/progression_events.h"
#include "progression/talents/talent_registry.h"
#include "progression/wallet/player_registry.h"
#include "run/arena/stage_layout_scriptable_list.h"
#include "run/bullets/bullet_manager.h"
#include "run/camera/perf_monitor.h"
#include "run/context/agent_pools.h"
#include "run/context/game_context_constants.h"
#include "run/enemies/agent_manager.h"
#include "run/hero/hero.h"
#include "run/session/game_session_registry.h"
#include "run/spawning/spawner.h"
#include "run/stats/hero_stats.h"
#include "run/time/game_time.h"

namespace quenvald {
namespace {

int CountChoices(std::span<const StageData* const> stages) {
    return static_cast<int>(std::ranges::count_if(stages, &StageData::abilitySelection));
}

}  // namespace

// Where the run is

const ChapterData& GameContext::CurrentChapter() const {
    return *chapterRegistry->GetChapterAtIndex(playerRegistry->PlayerProfile().LastChapterIndex());
}

ChapterProfile& GameContext::Profile() const {
    return chapterRegistry->GetLastChapterProfile();
}

const DifficultyData& GameContext::GetChapterDifficulty() const {
    return CurrentChapter().difficulties.at(static_cast<std::size_t>(Profile().LastSelectedDifficulty()));
}

bool GameContext::IsInTutorial() const {
    return !Profile().TutorialComplete() && !CurrentChapter().tutorials.empty();
}

const std::vector<const StageData*>& GameContext::GetStageList() const {
    return IsInTutorial() ? CurrentChapter().tutorials : CurrentChapter().stages;
}

int GameContext::CurrentStageIndex() const {
    return heroStats->stageIndex;
}

const StageData& GameContext::CurrentStage() const {
    return *GetStageList().at(static_cast<std::size_t>(CurrentStageIndex()));
}

std::span<const CurrencyInfoData> GameContext::RevivePrices() const {
    return CurrentChapter().reviveCost;
}

ContextSpecificParams GameContext::SpecificEventParams() const {
    namespace Keys = GameContextConstants;
    return {{Keys::GameMode, "CAMPAIGN"},
            {Keys::ChapterId, CurrentChapter().id},
            {Keys::ChapterIndex, chapterRegistry->GetChapterIndex(CurrentChapter()) + 1},
            {Keys::StageIndex, CurrentStageIndex() + 1},
            {Keys::Difficulty, Profile().LastSelectedDifficulty()}};
}

// Start-up

void GameContext::OnContextInitialized() {
    BaseGameContext::OnContextInitialized();
    _gameSessionRegistry = &Service<GameSessionRegistry>();
    ChangeStageCompletionValidator(_defaultStageCompletionValidator.emplace(*spawner));
    WireCampaignViews();
    RegisterStates();
    perfMonitor->Construct();
    eventDispatcher->Add(GameEvent::RequestSkipStage, *this, &GameContext::SkipStage);
    eventDispatcher->Add(GameEvent::RequestSkipChapter, *this, &GameContext::SkipChapter);

    const bool firstTime = !chapterRegistry->GetChapterProfileByData(CurrentChapter());
    chapterRegistry->TryCreateChapterProfile(chapterRegistry->GetChapterIndex(CurrentChapter()));
    GameTime::SetSimulationSpeed(GetChapterDifficulty().simulationSpeed);
    PopulateAgentPools(agentManager->PoolGroup(), CurrentChapter().stages);
    OnChapterLoaded.Raise();
    onChapterLoaded.Raise();

    InitializeHero();
    const int gearAbilityCount = heroStats->AcquiredAbilityCount();
    if (!_gameSessionRegistry->TryLoadSession(*heroStats, *this)) {
        SendGameStartEvent(firstTime);
    } else if (PrepareResume()) {
        _skipNextAbilitySelection = HasChosenForNextStage(gearAbilityCount);
    } else {
        ExitGame();
        return;
    }

    _sessionTimer.Reset(heroStats->sessionTime);
    _sessionTimer.OnPaused.Subscribe(*this, &GameContext::CommitCounters);
    hero->OnHpChanged.Subscribe(*this, &GameContext::CommitHp);
    hero->Reset();
    LoadNextStage();
}

// Answers whether the saved run still fits the chapter.
bool GameContext::PrepareResume() {
    int& lastWon = heroStats->stageIndex;
    // With no real stage won yet, the index is the last tutorial stage's.
    if (!IsInTutorial() && Profile().CurrentDifficultyTopStage() == 0 &&
        lastWon == std::ssize(CurrentChapter().tutorials) - 1) {
        lastWon = -1;
    }
    const int end = IsInTutorial() ? StageCount() - 1 : StageCount();
    return lastWon >= -1 && lastWon < end && heroStats->reviveCount >= 0;
}

// The save does not say so, but the abilities that neither the gear nor the stages won account for do.
bool GameContext::HasChosenForNextStage(int gearAbilityCount) const {
    const int stagesWon = CurrentStageIndex() + 1;
    const auto won = std::span(GetStageList()).first(static_cast<std::size_t>(stagesWon));
    int surplus = heroStats->AcquiredAbilityCount() - gearAbilityCount - CountChoices(won);

    // Only the run that has come furthest in an unfinished chapter can have begun in its tutorial.
    const bool mayHaveBegunInTutorial =
        !IsInTutorial() && !Profile().Complete() && Profile().CurrentDifficultyTopStage() == stagesWon;
    const int tutorialChoices = CountChoices(CurrentChapter().tutorials);
    if (mayHaveBegunInTutorial && surplus >= tutorialChoices) surplus -= tutorialChoices;
    return surplus > 0;
}

void GameContext::ChangeStageCompletionValidator(StageCompletionValidator& validator) {
    if (_currentStageCompletionValidator) _currentStageCompletionValidator->OnStageComplete.UnsubscribeAll(*this);
    _currentStageCompletionValidator = &validator;
    validator.OnStageComplete.Subscribe(*this, &GameContext::OnArenaCleared);
}

// From stage to stage

void GameContext::LoadNextStage() {
    RaiseTopStage();
    if (++heroStats->stageIndex >= StageCount()) {
        _stateMachine.ChangeState(State::ChapterComplete);
        return;
    }

    const StageData& stage = CurrentStage();
    LoadStageLayout(stage);
    spawner->InitializeStage(stage, &GetChapterDifficulty());
    hero->LoadStage(&stage, &GetChapterDifficulty());
    OnStageLoaded.Raise();
    onStageLoaded.Raise(CurrentStageIndex());
    _stateMachine.ChangeState(State::ChapterProgress);
}

void GameContext::LoadStageLayout(const StageData& stage) {
    if (_stageLayout) {
        _stageLayout->Destroy();
        _stageLayout = nullptr;
        PrepareDefaultLayout();
    }
    if (!stage.layout) return;

    _stageLayout = &Instantiate(stage.layout->Recipe());
    for (Collider* collider : _stageLayout->FindAllInChildren<Collider>()) {
        collider->Object().SetPosition({Vec2(collider->Object().Position()), 0});
        stageLayoutScriptableList->Add(collider);
    }
}

void GameContext::StartLevel() {
    bulletManager->Reset();
    BaseGameContext::StartLevel();
}

void GameContext::OnFightWon() {
    CompleteStage();
    LoadNextStage();
}

void GameContext::CompleteStage() {
    _skipNextAbilitySelection = false;
    const float recovery = talentRegistry->GetTalentBoost(*gameData->stageRecoveryTalent);
    hero->AddHp(TruncateToInt(recovery * static_cast<float>(heroStats->baseHp)));
    OnStageComplete.Raise(CurrentStage());
    onStageComplete.Raise();

    RaiseTopStage();
    if (IsInTutorial() && CurrentStageIndex() + 1 >= StageCount()) {
        chapterRegistry->CompleteTutorial();
        heroStats->stageIndex = -1;
    }
    _gameSessionRegistry->CommitAllHeroStats(*heroStats);

    StageCompleteEvent event;
    Describe(event, !Profile().Complete());
    eventDispatcher->Dispatch(event);
}

void GameContext::RaiseTopStage() {
    if (!IsInTutorial() && CurrentStageIndex() >= Profile().CurrentDifficultyTopStage()) {
        chapterRegistry->IncrementTopStage();
    }
}

bool GameContext::CanSkip() const {
    return CurrentStageIndex() < StageCount() && !hero->IsDown();
}

void GameContext::SkipStage() {
    if (!CanSkip()) return;
    spawner->ClearStage();
    OnSkipStage.Raise(CurrentStage());
    OnFightWon();
}

void GameContext::SkipChapter() {
    while (CanSkip()) {
        SkipStage();
    }
}

// The saved session

void GameContext::CommitHp() {
    if (!hero->IsDown()) _gameSessionRegistry->CommitHp(*heroStats);
}

void GameContext::CommitCounters() {
    _gameSessionRegistry->CommitCounters(*heroStats);
}

void GameContext::OnExitGame() {
    _gameSessionRegistry->EndSession();
}

}  // namespace quenvald
