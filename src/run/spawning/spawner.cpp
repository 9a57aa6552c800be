/*
 * Runs a stage through its two steppers by way of a state machine. The scripted stepper's
 * completion starts the random one, whose completion clears the arena and ends the stage. A stage
 * must be initialised before it is started, as clearing makes both steppers forget it. Signals
 * from either stepper are passed on as the spawner's own, and the counts are sums over both.
 */
#include "run/spawning/spawner.h"

#include "run/enemies/agent_manager.h"

namespace quenvald {

Spawner::Spawner(AgentManager& manager)
    : agentManager(manager), _randomStepper(manager), _predeterminedStepper(manager) {
    for (IStepper* stepper : std::initializer_list<IStepper*>{&_randomStepper, &_predeterminedStepper}) {
        stepper->OnProgress.Subscribe(*this, [this] { OnProgress.Raise(); });
        stepper->OnSpawn.Subscribe(*this, &Spawner::HandOffSpawn);
    }
    _predeterminedStepper.OnComplete.Subscribe(*this, [this] { _stateMachine.ChangeState(State::Random); });
    _randomStepper.OnComplete.Subscribe(*this, &Spawner::CompleteStage);

    const auto starting = [this](auto& stepper) {
        return [this, &stepper] {
            // Set before the start: a stepper with nothing to release completes inside Start and
            // moves on to the next state, and setting this afterwards would put the old stepper
            // back.
            _currentStepper = &stepper;
            stepper.Start();
        };
    };
    _stateMachine.RegisterState(State::Predetermined, {.OnEnter = starting(_predeterminedStepper)});
    _stateMachine.RegisterState(State::Random,
                                {.OnEnter = starting(_randomStepper), .OnUpdate = [this] { _randomStepper.Update(); }});
    _stateMachine.RegisterState(State::Idle, {.OnEnter = [this] { _currentStepper = nullptr; }});
    _stateMachine.ChangeState(State::Idle);
}

void Spawner::InitializeStage(const StageData& stageData, const DifficultyData* difficultyData) {
    // Has to come first, because clearing a stepper also drops the stage it was given.
    ClearStage();
    _randomStepper.Initialize(stageData, difficultyData);
    _predeterminedStepper.Initialize(stageData, difficultyData);
}

void Spawner::StartStage() {
    // Set first: an empty stage completes inside the change, and whoever hears of that may load the next.
    _isSpawning = true;
    _stateMachine.ChangeState(State::Predetermined);
    OnStarted.Raise();
}

void Spawner::ClearStage() {
    _isSpawning = false;
    agentManager.ResetAll();
    _randomStepper.Clear();
    _predeterminedStepper.Clear();
}

void Spawner::AddExtra(int count) {
    // Extra enemies hold up only the stepper in play, so the children of a scripted enemy delay
    // the next step. Before the first stage starts there is none, and the call does nothing.
    if (_currentStepper) _currentStepper->AddExtra(count);
}

void Spawner::Update() {
    if (_isSpawning) _stateMachine.Update();
}

int Spawner::Sum(int (IStepper::*count)() const) const {
    return SaturatingAdd((_randomStepper.*count)(), (_predeterminedStepper.*count)());
}

void Spawner::HandOffSpawn(Agent& agent) {
    OnSpawn.Raise(agent);
    // Extra enemies are left out of DataCount. With 5 scripted and 10 random enemies the scripted
    // ones stop at 5 of 15. Their stepper is then cleared, and the signal comes at the tenth
    // random one.
    if (SpawnCount() >= DataCount()) onLastSpawn.Raise();
}

void Spawner::CompleteStage() {
    // Cleared before the signal, so that a listener can set up the next stage without losing it
    // again.
    ClearStage();
    OnComplete.Raise();
}

}  // namespace quenvald
