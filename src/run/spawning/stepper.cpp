/*
 * Keeps the counts that the steppers share, and listens for deaths only between StartCounting and
 * Clear.
 */
#include "run/spawning/stepper.h"

#include "run/enemies/agent_manager.h"

namespace quenvald {

void IStepper::Initialize(const StageData& stageData, const DifficultyData* difficultyData) {
    stage = &stageData;
    difficulty = difficultyData;
}

void IStepper::Clear() {
    _spawnCount = _destroyedCount = _extraCount = 0;
    stage = nullptr;
    agentManager.OnAgentDestroyed.Unsubscribe(*this, &IStepper::OnAgentDestroyed);
}

void IStepper::StartCounting() {
    agentManager.OnAgentDestroyed.Subscribe(*this, &IStepper::OnAgentDestroyed);
}

void IStepper::CountSpawn(Agent& agent) {
    ++_spawnCount;
    OnSpawn.Raise(agent);
}

void IStepper::Complete() {
    // Clearing comes first, so a listener that starts the next stage finds the counts at zero.
    Clear();
    OnComplete.Raise();
}

void IStepper::OnAgentDestroyed() {
    ++_destroyedCount;
    OnProgress.Raise();
    // A listener to the progress may have cleared the stage.
    if (stage) Progressed();
}

}  // namespace quenvald
