#pragma once

#include <vector>

#include "run/spawning/stepper.h"

namespace quenvald {

// Empties a stage's buckets at random intervals, in from the left or the right, never more than the stage's limit at
// once. In the endless mode it also releases the ability balls.
class RandomStepper final : public IStepper {
public:
    explicit RandomStepper(AgentManager& manager) : IStepper(manager) {}

    void Initialize(const StageData& stageData, const DifficultyData* difficultyData) override;
    void Start();
    void Update();

    int DataCount() const override;
    float ProgressRatio() const;

private:
    struct ActiveBucket {
        const AgentBucketData* data = nullptr;
        int yielded = 0;
    };

    void Progressed() override;
    void DrawNextSpawnTime();
    void RaiseLimitWhenHeld();
    const AgentBucketData& PickBucket();
    void SpawnFrom(const AgentBucketData& bucket);
    void SpawnAbilityAgent();
    void OnAbilityAgentDestroyed(Agent& agent);
    Agent& EnterFromSide(const AgentData& data, int hp, Vec2 direction, float height);

    std::vector<ActiveBucket> _activeBuckets;
    float _nextSpawnTime = 0;
    int _maxAgentsOnScreen = 0;
    float _maxAgentOnScreentimer = 0;
    float _nextProgressTreshold = 0;
    bool _isAbilityAgentOnScreen = false;
};

}  // namespace quenvald
