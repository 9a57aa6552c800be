/*
 * Reads scripted spawns and random enemy buckets, and turns the flat table of scripted rows into
 * the steps of a stage. Check makes sure that a stage's waves first appear in the order 0, 1, 2,
 * and GetSteps relies on this when it groups rows by wave.
 */
#include "progression/catalog/spawn_data.h"

#include <fmt/core.h>

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_reader.h"
#include "progression/catalog/agent_data.h"
#include "progression/catalog/stage_data.h"

namespace quenvald {
namespace {

// Hit points are written as one number, "hp", or as a range, "hpRange".
void ReadHitPoints(RecordReader& in, IntVec2& hpRange) {
    in.Field("hp", hpRange.x);
    // Has to come before "hpRange" is read, or it would overwrite the top of that range. An "hp"
    // of 8 alone gives 8 to 8.
    hpRange.y = hpRange.x;
    in.Field("hpRange", hpRange);
    if (hpRange.x < 1 || hpRange.y < hpRange.x) in.faults.Add("hit points must be at least 1, and a range must rise");
}

}  // namespace

// Used for scripted rows here and for the buckets of the stage table, so both follow the same
// rule.
void CheckStageEnemy(const AgentData& enemy, const RecordFaults& faults) {
    if (enemy.isAbilityAgent) faults.Add("agentData", "an ability ball is not counted, so the stage would never end");
}

void SpawnData::Read(RecordReader& in) {
    in.Field("agentData", agentData).Required();
    in.Field("position", normalizedPosition);
    in.Field("direction", direction);
    ReadHitPoints(in, hpRange);
    in.Field("delay", delay).AtLeast(0);
}

void AgentBucketData::Read(RecordReader& in) {
    in.Field("agentData", agentData).Required();
    in.Field("count", count).AtLeast(1);
    ReadHitPoints(in, hpRange);
}

void PredeterminedStepDataElement::Read(RecordReader& in) {
    in.Field("id", id).Required();
    in.Field("waveIndex", waveIndex).AtLeast(0);
    spawn.Read(in);
}

// Rows of waves 0, 0, 1 give two steps, the first with two spawns. A wave number at or past the
// end appends just one step, whatever its value, so a gap would shift later waves down. Spawns
// keep their table order, on which their delays depend.
std::vector<SpawnStepData> PredeterminedStepData::GetSteps(std::string_view stageId) const {
    std::vector<SpawnStepData> steps;
    for (const PredeterminedStepDataElement& row : list) {
        if (row.id != stageId) continue;
        const auto wave = static_cast<std::size_t>(row.waveIndex);
        SpawnStepData& step = wave < steps.size() ? steps[wave] : steps.emplace_back();
        step.spawnDataList.push_back(row.spawn);
    }
    return steps;
}

void PredeterminedStepData::Read(RecordReader& in) {
    in.Field("list", list);
}

void PredeterminedStepData::Check(const AssetManager& assets, const RecordFaults& faults) const {
    const auto* stages = assets.Single<StageProgressionData>();
    if (assets.Single<PredeterminedStepData>() != this) faults.Add("there is only one table of scripted spawns");

    // Holds for each stage how many waves have begun, which is also the next new wave number. Rows
    // of different stages may therefore be mixed in the table.
    OrderedMap<std::string, int> wavesOfStage;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PredeterminedStepDataElement& row = list[i];
        const RecordFaults rowFaults = faults.In("list").At(i);
        if (stages && !stages->GetRow(row.id)) rowFaults.Add("id", fmt::format("there is no stage \"{}\"", row.id));
        CheckStageEnemy(*row.spawn.agentData, rowFaults);

        int& waves = wavesOfStage[row.id];
        if (row.waveIndex > waves) rowFaults.Add("waveIndex", fmt::format("leaves out wave {}", waves));
        // Runs after the test above, so that the fault names the wave that was expected. Waves 0,
        // 0, 1 take the count to 1, leave it there, then take it to 2, and a later row may still
        // return to wave 0.
        if (row.waveIndex >= waves) ++waves;
    }
}

}  // namespace quenvald
