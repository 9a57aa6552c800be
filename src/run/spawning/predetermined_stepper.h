#pragma once

#include "platform/scene/routine.h"
#include "run/spawning/stepper.h"

namespace quenvald {

// Plays a stage's scripted steps. Each begins when every enemy of the ones before it is gone.
class PredeterminedStepper final : public IStepper {
public:
    explicit PredeterminedStepper(AgentManager& manager) : IStepper(manager) {}

    void Start();
    void Clear() override;
    int DataCount() const override;

private:
    void Progressed() override;
    void NextStep();
    Routine Release(const SpawnStepData* step);
    void Spawn(const SpawnData& spawn);
    int SpawnsInFirstSteps(std::size_t steps) const;

    std::size_t _stepsBegun = 0;
    RoutineHandle _releasing;
};

}  // namespace quenvald
