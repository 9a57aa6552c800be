/*
 * Loads chapters with their difficulties and turns the stage ids that a chapter lists into stage
 * records. Read only keeps the ids. Link then builds a StageData from the matching row of the
 * stage table for each id and hands it to the asset manager, so Read has to come first.
 */
#include "progression/catalog/chapter_data.h"

#include <fmt/core.h>

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_reader.h"
#include "framework/catalog/template_asset.h"
#include "progression/catalog/environment_data.h"
#include "progression/catalog/stage_data.h"

namespace quenvald {
namespace {

// Returns the stages in the order of the ids. An id that fails is reported and left out, so the
// result can be shorter than the list. Without a stage table, every id is reported as having no
// row.
std::vector<const StageData*> ImportStages(const std::vector<std::string>& ids, AssetManager& assets,
                                           const RecordFaults& faults) {
    const auto* table = assets.Single<StageProgressionData>();
    std::vector<const StageData*> stages;
    for (const std::string& id : ids) {
        const StageProgressionDataElement* row = table ? table->GetRow(id) : nullptr;
        if (!row) {
            faults.Add(fmt::format("the stage table has no row \"{}\"", id));
        } else if (assets.GetAsset(id)) {
            faults.Add(fmt::format("the name \"{}\" is taken by another stage or record", id));
        } else {
            auto stage = std::make_unique<StageData>();
            stage->Override(*row, assets);
            // The pointer must be taken before the move below, which leaves the local one null.
            // The asset manager owns the stage from then on, and the chapter only points to it.
            stages.push_back(stage.get());
            assets.Add(std::move(stage));
        }
    }
    return stages;
}

}  // namespace

void DifficultyData::Read(RecordReader& in) {
    in.Field("cost", cost).AtLeast(0);
    in.Field("costCurrencyType", costCurrencyType).Required();
    in.Field("hpMultiplier", hpMultiplier).Above(0);
    in.Field("enemyDamageMultiplier", enemyDamageMultiplier).AtLeast(0);
    in.Field("simulationSpeed", simulationSpeed).Above(0);
    in.Field("extraMaxOnScreen", extraMaxOnScreen).AtLeast(0);
    in.Field("softCurrencyMultiplier", softCurrencyMultiplier).AtLeast(0);
    in.Field("softStorePackMultiplier", softStorePackMultiplier).AtLeast(0);
}

void ChapterData::Read(RecordReader& in) {
    in.Field("title", title).Required().TextKey();
    in.Field("chapterTemplate", chapterTemplate).Required();
    in.Field("towerIcon", towerIcon).Required();
    in.Field("difficulties", difficulties).Required();
    in.Field("tutorials", _tutorialIds);
    in.Field("stages", _stageIds).Required();
    in.Field("environmentChapterAssets", environmentChapterAssets);
    in.Field("guaranteedDropRange", guaranteedDropRange);
    in.Field("primaryCoinMultiplier", primaryCoinMultiplier).AtLeast(0);
    in.Field("secondaryCoinMultiplier", secondaryCoinMultiplier).AtLeast(0);
    in.Field("reviveCost", reviveCost);
    if (std::ssize(difficulties) > MaxDifficulties) {
        in.faults.Add("difficulties", fmt::format("has room for {}", MaxDifficulties));
    }
}

void ChapterData::Link(AssetManager& assets, const RecordFaults& faults) {
    // Tutorials go first, so an id found in both lists is reported under "stages".
    tutorials = ImportStages(_tutorialIds, assets, faults.In("tutorials"));
    SetStages(ImportStages(_stageIds, assets, faults.In("stages")));
}

}  // namespace quenvald
