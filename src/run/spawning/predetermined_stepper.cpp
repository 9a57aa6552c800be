/*
 * Plays a stage's scripted steps one after another. Start begins the first step, and each counted
 * death comes back through Progressed, which begins the next once enough enemies are gone. A
 * routine releases the enemies of a step at their own delays. When no step is left, the stepper
 * clears itself and reports that it is complete.
 */
#include "run/spawning/predetermined_stepper.h"

#include "platform/core/random.h"
#include "progression/catalog/game_data.h"
#include "run/enemies/agent_manager.h"

namespace quenvald {

void PredeterminedStepper::Start() {
    if (!stage) return Complete();
    StartCounting();
    _stepsBegun = 0;
    NextStep();
}

void PredeterminedStepper::Clear() {
    // The routine holds a pointer into the stage's step list, so it has to end before the stage is
    // let go.
    _releasing.Stop();
    IStepper::Clear();
}

int PredeterminedStepper::DataCount() const {
    return stage ? SpawnsInFirstSteps(stage->predeterminedStepList.size()) : 0;
}

void PredeterminedStepper::Progressed() {
    // Steps of 3 and 2 enemies with one extra: the second step begins at the fourth death, not the
    // third.
    if (DestroyedCount() >= SpawnsInFirstSteps(_stepsBegun) + ExtraCount()) NextStep();
}

void PredeterminedStepper::NextStep() {
    while (_stepsBegun < stage->predeterminedStepList.size()) {
        const SpawnStepData& step = stage->predeterminedStepList[_stepsBegun++];
        // An empty step would never bring a death to move things on, so it is passed over here.
        if (step.spawnDataList.empty()) continue;
        _releasing = agentManager.StartRoutine(Release(&step));
        return;
    }
    Complete();
}

Routine PredeterminedStepper::Release(const SpawnStepData* step) {
    for (const SpawnData& spawn : step->spawnDataList) {
        co_await Seconds(spawn.delay);
        Spawn(spawn);
    }
}

void PredeterminedStepper::Spawn(const SpawnData& spawn) {
    const GameData& arena = *agentManager.gameData;
    const Vec3 position(spawn.normalizedPosition * Vec2(arena.stageWidth, arena.stageHeight), 0);
    const auto drawn = static_cast<float>(Random::Range(spawn.hpRange.x, spawn.hpRange.y));
    // With no difficulty every scripted enemy has a single hit point, whatever was drawn.
    const int hp = difficulty ? TruncateToInt(stage->enemyHealthPointMultiplier * drawn * difficulty->hpMultiplier) : 1;
    CountSpawn(agentManager.CreateAgent(*spawn.agentData, hp, position, spawn.direction, false));
}

int PredeterminedStepper::SpawnsInFirstSteps(std::size_t steps) const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < steps; ++i) {
        count += stage->predeterminedStepList[i].spawnDataList.size();
    }
    return static_cast<int>(count);
}

}  // namespace quenvald
