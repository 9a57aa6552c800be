#pragma once

#include <optional>

#include "framework/state/state_machine.h"
#include "run/context/base_game_context.h"
#include "run/context/endless_waves.h"

namespace quenvald {

class AbilityRouletteController;
class EndlessRewardController;
class NewFloorController;

// One floor of the endless mode: a fixed number of waves with no rest between them. Its loot is banked at the start
// and owed in the save until it is granted; abilities come from popping the ability ball; nothing else of an
// interrupted floor is saved.
class EndlessGameContext final : public BaseGameContext {
public:
    enum class State { Play, FloorProgress, SwipeToShoot, Dead, LevelComplete };

    // Before the hero is armed.
    Signal<> OnGameLoaded;

    Signal<> onGameLoaded;
    Signal<> onLevelComplete;
    // With the number, from 1, of the wave that has been loaded.
    Signal<int> onLevelStart;

    NewFloorController* newFloorController = nullptr;
    AbilityRouletteController* abilityRouletteController = nullptr;
    EndlessRewardController* endlessRewardController = nullptr;
    // Never won here, where there are no coins.
    const AbilityData* goldDropAbilityData = nullptr;

    const EndlessFloorProgressionDataElement& FloorData() const;
    std::optional<State> CurrentState() const { return _stateMachine.CurrentState(); }
    ContextSpecificParams SpecificEventParams() const override;

    void SetGameSimulationSpeed(float speed);
    // For the debug options. A hero who is down skips nothing.
    void SkipLevel();

private:
    void OnContextInitialized() override;
    void WireEndlessViews();
    void RegisterStates();
    void InitializeFloor();
    void LoadNextWave(RandomGenerator& random);

    bool IsInPlay() const override { return _stateMachine.IsCurrentState(State::Play); }
    void EnterPlay() override { _stateMachine.ChangeState(State::Play); }
    void EnterDead() override { _stateMachine.ChangeState(State::Dead); }
    void OnFightWon() override;
    std::span<const CurrencyInfoData> RevivePrices() const override;
    bool CanRevive() const override;
    void ShowReviveScreen() override;
    void ShowGameOver(bool gaveUp) override;
    void OnRevived() override;
    void OnLanguageChange() override;

    void OnEnterPlay();
    void OnEnterFloorProgress();
    void OnEnterLevelComplete();

    void OnAbilityAgentDestroyed();
    void SpinIfDue();
    void OnAbilitySelected(const AbilityData& ability);

    StateMachine<State> _stateMachine;
    const EndlessFloorProgressionDataElement* _floorData = nullptr;
    std::optional<EndlessWaves> _waves;
    // Won on this floor.
    int _waveCount = 0;

    // Balls that have been popped and not yet spun for. Spins take turns, so each knows what the last one granted.
    int _spinsDue = 0;
    std::vector<const AbilityData*> _abilityCandidates;
    // Won while the hero was down, and held back so that a heal does not raise the dead.
    const AbilityData* _heldAbility = nullptr;
};

}  // namespace quenvald
