#pragma once

#include <optional>

#include "framework/state/state_machine.h"
#include "run/context/ability_offer.h"
#include "run/context/base_game_context.h"
#include "run/context/stage_completion_validator.h"

namespace quenvald {

class AbilitySelectorController;
class ChapterData;
class ChapterProfile;
class GameSessionRegistry;
class NewStageController;
class PerfMonitor;
class RewardController;
class StageData;
struct DifficultyData;

// A run through the selected chapter: its tutorial stages if they are still to be played, then its real ones. Each
// stage shows its start panel, may offer abilities, waits for a swipe and is fought. What is won goes into the saved
// session, from which an interrupted run resumes.
class GameContext final : public BaseGameContext {
public:
    enum class State { Play, ChapterProgress, SelectAbility, SwipeToShoot, Dead, ChapterComplete };

    Signal<> OnStageLoaded;
    // Before the hero is armed and the first stage is loaded.
    Signal<> OnChapterLoaded;
    Signal<const StageData&> OnStageComplete;
    Signal<const StageData&> OnSkipStage;

    // With the stage's index.
    Signal<int> onStageLoaded;
    Signal<> onChapterLoaded;
    Signal<> onAbilitySelection;
    Signal<> onStageComplete;
    Signal<> onChapterComplete;

    AbilitySelectorController* abilitySelectorController = nullptr;
    NewStageController* newStageController = nullptr;
    RewardController* rewardController = nullptr;
    PerfMonitor* perfMonitor = nullptr;

    const ChapterData& CurrentChapter() const;
    const DifficultyData& GetChapterDifficulty() const;
    bool IsInTutorial() const;
    const std::vector<const StageData*>& GetStageList() const;
    int CurrentStageIndex() const;
    const StageData& CurrentStage() const;
    std::optional<State> CurrentState() const { return _stateMachine.CurrentState(); }
    ContextSpecificParams SpecificEventParams() const override;

    void StartLevel() override;
    void ChangeStageCompletionValidator(StageCompletionValidator& validator);
    void ResetToDefaultStageCompletionValidator() { ChangeStageCompletionValidator(*_defaultStageCompletionValidator); }

    // For the debug options. A hero who is down skips nothing.
    void SkipStage();
    void SkipChapter();

private:
    void OnContextInitialized() override;
    void WireCampaignViews();
    void RegisterStates();
    bool PrepareResume();
    bool HasChosenForNextStage(int gearAbilityCount) const;

    bool IsInPlay() const override { return _stateMachine.IsCurrentState(State::Play); }
    void EnterPlay() override { _stateMachine.ChangeState(State::Play); }
    void EnterDead() override;
    void OnFightWon() override;
    std::span<const CurrencyInfoData> RevivePrices() const override;
    void ShowReviveScreen() override;
    void ShowGameOver(bool gaveUp) override;
    void OnRevived() override;
    void OnExitGame() override;
    void OnLanguageChange() override;

    void LoadNextStage();
    void LoadStageLayout(const StageData& stage);
    void CompleteStage();
    void RaiseTopStage();
    bool CanSkip() const;
    void CommitHp();
    void CommitCounters();

    void OnEnterPlay();
    void OnExitPlay();
    void OnEnterChapterProgress();
    void OnEnterSelectAbility();
    void OnEnterSwipeToShoot();
    void OnEnterChapterComplete();

    void OnChapterProgressContinue();
    void OnAbilitySelected(const AbilityData& ability);
    void OnAbilityRerollActivated();
    template <class EndScreen>
    void OfferDoubleReward(EndScreen& screen, const char* adContext);

    ChapterProfile& Profile() const;
    int StageCount() const { return static_cast<int>(GetStageList().size()); }
    std::string StageTitle() const;

    StateMachine<State> _stateMachine;
    GameSessionRegistry* _gameSessionRegistry = nullptr;
    std::optional<DefaultStageCompletionValidator> _defaultStageCompletionValidator;
    Handle<StageCompletionValidator> _currentStageCompletionValidator;
    Handle<SceneObject> _stageLayout;
    AbilityOffer _abilityCandidates;
    // The run was interrupted after the coming stage's choice.
    bool _skipNextAbilitySelection = false;
};

}  // namespace quenvald
