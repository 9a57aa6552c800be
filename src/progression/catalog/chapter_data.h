#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/utilities/int_vec2.h"
#include "platform/graphics/sprite.h"
#include "progression/catalog/currency_data.h"

namespace quenvald {

class EnvironmentChapterAssets;
class StageData;
class TemplateAsset;

// What one difficulty of a chapter costs, asks and pays.
struct DifficultyData {
    int cost = 1;
    float hpMultiplier = 1;
    float simulationSpeed = 1;
    int extraMaxOnScreen = 0;
    float softCurrencyMultiplier = 1;
    float enemyDamageMultiplier = 1;
    const CurrencyTypeData* costCurrencyType = nullptr;
    // The shop's coin packs grow by this once the difficulty is beaten.
    float softStorePackMultiplier = 1;

    void Read(RecordReader& in);
};

// One tower of the campaign. It names its stages, which are imported from their rows of the stage table.
class ChapterData final : public IdentifiedAsset {
public:
    static constexpr int MaxDifficulties = 3;

    std::string title;
    const TemplateAsset* chapterTemplate = nullptr;
    Sprite towerIcon;
    std::vector<DifficultyData> difficulties;
    // Played before the stages, until they have been finished once.
    std::vector<const StageData*> tutorials;
    std::vector<const StageData*> stages;
    const EnvironmentChapterAssets* environmentChapterAssets = nullptr;
    // The fewest and the most loot drops of one run.
    IntVec2 guaranteedDropRange;
    // The factors on a stage's coins before and after the chapter is complete.
    float primaryCoinMultiplier = 1;
    float secondaryCoinMultiplier = 1;
    // The price of each revive in turn; a run allows no more than these.
    std::vector<CurrencyInfoData> reviveCost;

    // For the import only.
    void SetStages(std::vector<const StageData*> list) { stages = std::move(list); }

    void Read(RecordReader& in) override;
    void Link(AssetManager& assets, const RecordFaults& faults) override;

private:
    std::vector<std::string> _tutorialIds;
    std::vector<std::string> _stageIds;
};

}  // namespace quenvald
