#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/catalog/data_asset.h"
#include "progression/catalog/spawn_data.h"

namespace quenvald {

class LayoutTemplateAsset;
class LootTableData;

enum class StageType { Default, NonCombat };

// What the enemies of a stage may drop. Without a table they drop nothing.
struct StageLootTable {
    const LootTableData* lootTable = nullptr;
    int maxDrop = 0;
    bool allowLockedItems = false;

    void Read(RecordReader& in);
};

// One stage as it is written. Its scripted spawns are rows of the PredeterminedStepData.
struct StageProgressionDataElement {
    std::string id;
    float enemyAtkMultiplier = 1;
    float enemyHpMultiplier = 1;
    int maxAgentCount = 4;
    bool abilitySelection = false;
    StageType type = StageType::Default;
    int softCurrency = 0;
    // Before and after the chapter is complete.
    StageLootTable loot01;
    StageLootTable loot02;
    std::vector<AgentBucketData> agents;
    const LayoutTemplateAsset* layout = nullptr;

    void Read(RecordReader& in);
};

// The stage table, in which all stages are authored.
class StageProgressionData final : public DataAsset {
public:
    std::vector<StageProgressionDataElement> list;

    // Null when there is none.
    const StageProgressionDataElement* GetRow(std::string_view stageId) const;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

// One fight: its scripted steps in order, and then its buckets at random. Milestones know it by its name.
class StageData final : public DataAsset {
public:
    std::vector<SpawnStepData> predeterminedStepList;
    std::vector<AgentBucketData> bucketDataList;
    float enemyAttackPointMultiplier = 1;
    float enemyHealthPointMultiplier = 1;
    int maxAgentCount = 4;
    // It opens with a choice of abilities.
    bool abilitySelection = false;
    StageType type = StageType::Default;
    int softCurrencyQuantity = 0;
    // Before and after the chapter is complete.
    StageLootTable primaryLootTable;
    StageLootTable secondaryLootTable;
    const LayoutTemplateAsset* layout = nullptr;

    bool CanBeEndlessWave() const { return type == StageType::Default && predeterminedStepList.empty(); }

    // Becomes what the row and the catalog's scripted spawns describe.
    void Override(const StageProgressionDataElement& row, const AssetManager& assets);
};

}  // namespace quenvald
