#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/catalog/data_asset.h"
#include "framework/utilities/int_vec2.h"
#include "platform/core/math.h"

namespace quenvald {

class AgentData;

// Refuses what a stage cannot hold.
void CheckStageEnemy(const AgentData& enemy, const RecordFaults& faults);

// One scripted spawn.
struct SpawnData {
    const AgentData* agentData = nullptr;
    // In fractions of the arena's width and height.
    Vec2 normalizedPosition{0};
    Vec2 direction{0};
    // From x up to, but never, y; x when the two are equal.
    IntVec2 hpRange{5, 5};
    // Seconds after the spawn before it in the same step.
    float delay = 0;

    void Read(RecordReader& in);
};

// Spawns that come together. The next step waits until all of them are gone.
struct SpawnStepData {
    std::vector<SpawnData> spawnDataList;
};

// A number of enemies of one kind that enter at random.
struct AgentBucketData {
    int count = 10;
    const AgentData* agentData = nullptr;
    IntVec2 hpRange{5, 5};

    void Read(RecordReader& in);
};

// A spawn, with the stage and the step that it belongs to.
struct PredeterminedStepDataElement {
    std::string id;
    int waveIndex = 0;
    SpawnData spawn;

    void Read(RecordReader& in);
};

// The table of scripted spawns. A stage's rows count their waves up from 0, without gaps.
class PredeterminedStepData final : public DataAsset {
public:
    std::vector<PredeterminedStepDataElement> list;

    std::vector<SpawnStepData> GetSteps(std::string_view stageId) const;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

}  // namespace quenvald
