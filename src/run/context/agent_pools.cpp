/*
 * Sizes the enemy pools before any fight. Each stage is counted on its own, from its fixed steps
 * and its buckets, and the results are merged by taking the larger count for a template. The pools
 * grow in a second pass, once all stages are known.
 */
#include "run/context/agent_pools.h"

#include "framework/pools/scene_object_pool_group.h"
#include "progression/catalog/agent_data.h"
#include "progression/catalog/stage_data.h"
#include "progression/catalog/template_sorts.h"
#include "run/enemies/templates/enemy_looks.h"

namespace quenvald {
namespace {

AgentSpawnCounts CountSpawns(const StageData& stage) {
    AgentSpawnCounts counts;
    for (const SpawnStepData& step : stage.predeterminedStepList) {
        for (const SpawnData& spawn : step.spawnDataList) {
            // The agent adds to the running counts itself, since one agent can bring in more than
            // one template.
            spawn.agentData->GetAgentSpawnCount(counts);
        }
    }
    for (const AgentBucketData& bucket : stage.bucketDataList) {
        // One call accounts for one agent, so a bucket of 5 needs five calls.
        for (int i = 0; i < bucket.count; ++i) {
            bucket.agentData->GetAgentSpawnCount(counts);
        }
    }
    return counts;
}

// Lists agents for their pictures, not their number: a bucket appears once whatever its count, and
// an agent used in several places is repeated.
std::vector<const AgentData*> EnemiesOf(const StageData& stage) {
    std::vector<const AgentData*> enemies;
    for (const SpawnStepData& step : stage.predeterminedStepList) {
        for (const SpawnData& spawn : step.spawnDataList) {
            enemies.push_back(spawn.agentData);
        }
    }
    for (const AgentBucketData& bucket : stage.bucketDataList) {
        enemies.push_back(bucket.agentData);
    }
    return enemies;
}

}  // namespace

void PopulateAgentPools(SceneObjectPoolGroup& pools, std::span<const StageData* const> stages) {
    AgentSpawnCounts most;
    for (const StageData* stage : stages) {
        PrewarmEnemyPictures(EnemiesOf(*stage));
        for (const auto& [agentTemplate, count] : CountSpawns(*stage)) {
            // Stages with 4 and 7 of a template lead to 7, not 11.
            most[agentTemplate] = std::max(most[agentTemplate], count);
        }
    }
    for (const auto& [agentTemplate, count] : most) {
        pools.GetPool(agentTemplate->Recipe()).GrowPool(count);
    }
}

}  // namespace quenvald
