/*
 * Reads and checks the stage table, and turns one of its rows into a playable StageData. A row
 * holds the random enemies, while the scripted ones come from the PredeterminedStepData, so both
 * Check and Override look that table up. It may be absent, and then no stage has scripted steps.
 */
#include "progression/catalog/stage_data.h"

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_reader.h"
#include "progression/catalog/find_row.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/template_sorts.h"

namespace quenvald {

void StageLootTable::Read(RecordReader& in) {
    in.Field("lootTable", lootTable).Required();
    in.Field("maxDrop", maxDrop).AtLeast(0);
    in.Field("allowLockedItems", allowLockedItems);
}

void StageProgressionDataElement::Read(RecordReader& in) {
    in.Field("id", id).Required();
    in.Field("enemyAtkMultiplier", enemyAtkMultiplier).AtLeast(0);
    // Unlike the attack multiplier, this one may not be 0.
    in.Field("enemyHpMultiplier", enemyHpMultiplier).Above(0);
    in.Field("maxAgentCount", maxAgentCount).AtLeast(1);
    in.Field("abilitySelection", abilitySelection);
    in.Choice("type", type, {{"Default", StageType::Default}, {"NonCombat", StageType::NonCombat}});
    in.Field("softCurrency", softCurrency).AtLeast(0);
    in.Field("loot01", loot01);
    in.Field("loot02", loot02);
    in.Field("agents", agents);
    in.Field("layout", layout);
}

const StageProgressionDataElement* StageProgressionData::GetRow(std::string_view stageId) const {
    return FindRow(list, &StageProgressionDataElement::id, stageId);
}

void StageProgressionData::Read(RecordReader& in) {
    in.Field("list", list).Required();
}

void StageProgressionData::Check(const AssetManager& assets, const RecordFaults& faults) const {
    const auto* script = assets.Single<PredeterminedStepData>();
    for (const StageProgressionDataElement& row : list) {
        // Compares addresses, not contents. The lookup returns a single row for an id, so when two
        // rows share it, at least one of them differs from the result and is reported.
        if (GetRow(row.id) != &row) faults.Add(row.id, "has two rows");

        const bool isScripted = script && FindRow(script->list, &PredeterminedStepDataElement::id, row.id);
        // Either source of enemies is enough, and a NonCombat stage needs neither.
        if (row.type == StageType::Default && row.agents.empty() && !isScripted) faults.Add(row.id, "has no enemies");
        for (const AgentBucketData& bucket : row.agents) {
            CheckStageEnemy(*bucket.agentData, faults.In(row.id));
        }
    }
}

// Copies the row's values, so later changes to the row do not show until this is called again. The
// row's id becomes the name by which milestones find the stage.
void StageData::Override(const StageProgressionDataElement& row, const AssetManager& assets) {
    name = row.id;
    enemyAttackPointMultiplier = row.enemyAtkMultiplier;
    enemyHealthPointMultiplier = row.enemyHpMultiplier;
    maxAgentCount = row.maxAgentCount;
    abilitySelection = row.abilitySelection;
    type = row.type;
    softCurrencyQuantity = row.softCurrency;
    primaryLootTable = row.loot01;
    secondaryLootTable = row.loot02;
    layout = row.layout;
    bucketDataList = row.agents;

    const auto* script = assets.Single<PredeterminedStepData>();
    // Assigned even when there is no script, so that no steps stay from an earlier call.
    // CanBeEndlessWave depends on this, since it takes an empty list to mean that the stage is
    // unscripted.
    predeterminedStepList = script ? script->GetSteps(row.id) : std::vector<SpawnStepData>();
}

}  // namespace quenvald
