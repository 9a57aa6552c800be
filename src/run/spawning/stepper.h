#pragma once

#include "platform/core/signal.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/stage_data.h"

namespace quenvald {

class Agent;
class AgentManager;

// One way of releasing a stage's enemies. It counts them out and counts them dead, and then clears itself.
class IStepper : public Trackable {
public:
    Signal<Agent&> OnSpawn;
    Signal<> OnProgress;
    Signal<> OnComplete;

    virtual ~IStepper() = default;

    // Both must last until the stage is cleared. The endless mode has no difficulty.
    virtual void Initialize(const StageData& stageData, const DifficultyData* difficultyData);
    // More enemies that must die, such as the children of a split.
    void AddExtra(int count) { _extraCount = SaturatingAdd(_extraCount, count); }
    virtual void Clear();

    int SpawnCount() const { return _spawnCount; }
    int DestroyedCount() const { return _destroyedCount; }
    // How many enemies the stage has for this stepper, without and with the extra ones.
    virtual int DataCount() const = 0;
    int TotalCount() const { return SaturatingAdd(DataCount(), _extraCount); }

protected:
    explicit IStepper(AgentManager& manager) : agentManager(manager) {}

    void StartCounting();
    void CountSpawn(Agent& agent);
    void Complete();
    int ExtraCount() const { return _extraCount; }
    // After each death has been counted.
    virtual void Progressed() = 0;

    AgentManager& agentManager;
    const StageData* stage = nullptr;
    const DifficultyData* difficulty = nullptr;

private:
    void OnAgentDestroyed();

    int _spawnCount = 0;
    int _destroyedCount = 0;
    int _extraCount = 0;
};

}  // namespace quenvald
