#pragma once

#include "framework/state/state_machine.h"
#include "platform/scene/component.h"
#include "run/spawning/predetermined_stepper.h"
#include "run/spawning/random_stepper.h"

namespace quenvald {

// Releases a stage's enemies, first the scripted steps and then the random buckets, and says when all of them are
// gone. Once the steps are done they no longer show in the counts.
class Spawner final : public Component {
public:
    enum class State { Predetermined = 0, Random = 1, Idle = 2 };

    Signal<Agent&> OnSpawn;
    Signal<> OnStarted;
    Signal<> OnProgress;
    // The arena has been cleared by then. A stage with no enemies completes inside StartStage, before OnStarted.
    Signal<> OnComplete;
    Signal<> onLastSpawn;

    AgentManager& agentManager;

    explicit Spawner(AgentManager& manager);

    // Both must last until the stage is cleared. The endless mode has no difficulty.
    void InitializeStage(const StageData& stageData, const DifficultyData* difficultyData);
    void StartStage();
    void ClearStage();
    // More enemies that must die before the stage goes on.
    void AddExtra(int count);

    int SpawnCount() const { return Sum(&IStepper::SpawnCount); }
    int DestroyedCount() const { return Sum(&IStepper::DestroyedCount); }
    int DataCount() const { return Sum(&IStepper::DataCount); }
    int TotalCount() const { return Sum(&IStepper::TotalCount); }

    void Update() override;

private:
    int Sum(int (IStepper::*count)() const) const;
    void HandOffSpawn(Agent& agent);
    void CompleteStage();

    RandomStepper _randomStepper;
    PredeterminedStepper _predeterminedStepper;
    StateMachine<State> _stateMachine;
    IStepper* _currentStepper = nullptr;
    bool _isSpawning = false;
};

}  // namespace quenvald
