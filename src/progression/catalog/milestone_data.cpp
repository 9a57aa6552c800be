/*
 * Reads the milestone rows, checks them against the rest of the catalog and hands them out by
 * chapter. Read fills the list first. Check then needs the chapters and loot tables, because a row
 * refers to its stage and its tables by plain name and not by pointer. GetRewardsForChapter picks
 * the rows of one chapter, and GetLootTableName then gives the table in one place of such a row.
 */
#include "progression/catalog/milestone_data.h"

#include <stdexcept>

#include <fmt/core.h>

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_reader.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/find_row.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/stage_data.h"

namespace quenvald {
namespace {

// Indexed by difficulty in step with lootTables, both in Read and in Check, so the order here
// decides which list a field fills.
constexpr std::array<std::string_view, ChapterData::MaxDifficulties> LootTableFields{"easy", "medium", "hard"};

// Too many names give one fault for the list, and each name is still looked up, so four names of
// which one is unknown give two faults.
void CheckLootTables(const std::vector<std::string>& names, const AssetManager& assets, const RecordFaults& faults) {
    constexpr int Room = MilestoneRewardsDataElement::MaxLootTables;
    if (std::ssize(names) > Room) faults.Add(fmt::format("has room for {}", Room));
    for (const std::string& name : names) {
        if (!assets.GetAsset<LootTableData>(name)) faults.Add(fmt::format("there is no loot table \"{}\"", name));
    }
}

}  // namespace

// A negative difficulty turns into a huge index in the cast, so at() throws for it too. With one
// name in the list, index 0 gives that name, 1 and 2 give an empty string, and 3 throws.
std::string MilestoneRewardsDataElement::GetLootTableName(int difficulty, int index) const {
    if (index < 0 || index >= MaxLootTables) throw std::out_of_range("a milestone has no such loot table");
    const std::vector<std::string>& names = lootTables.at(static_cast<std::size_t>(difficulty));
    return index < std::ssize(names) ? names[static_cast<std::size_t>(index)] : "";
}

void MilestoneRewardsDataElement::Read(RecordReader& in) {
    in.Field("chapterIndex", chapterIndex).AtLeast(0);
    in.Field("stage", stage).Required();
    for (std::size_t difficulty = 0; difficulty < lootTables.size(); ++difficulty) {
        in.Field(LootTableFields[difficulty], lootTables[difficulty]);
    }
}

// The pointers lead into list and dangle once it is resized or destroyed. Rows keep their order in
// list, so a position in the result is the milestone's position within its chapter.
std::vector<const MilestoneRewardsDataElement*> MilestoneRewardsData::GetRewardsForChapter(int chapterIndex) const {
    std::vector<const MilestoneRewardsDataElement*> rewards;
    for (const MilestoneRewardsDataElement& row : list) {
        if (row.chapterIndex == chapterIndex) rewards.push_back(&row);
    }
    return rewards;
}

void MilestoneRewardsData::Read(RecordReader& in) {
    in.Field("list", list);
}

void MilestoneRewardsData::Check(const AssetManager& assets, const RecordFaults& faults) const {
    const std::vector<const ChapterData*> chapters = assets.All<ChapterData>();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const MilestoneRewardsDataElement& row = list[i];
        const RecordFaults rowFaults = faults.In("list").At(i);
        // A negative chapterIndex becomes a huge unsigned value, so the single size comparison
        // below rejects it before chapters is indexed.
        const auto chapter = static_cast<std::size_t>(row.chapterIndex);
        if (chapter >= chapters.size() || !FindRecord(chapters[chapter]->stages, &StageData::name, row.stage)) {
            rowFaults.Add("stage", fmt::format("chapter {} has no stage \"{}\"", row.chapterIndex, row.stage));
        }
        for (std::size_t difficulty = 0; difficulty < row.lootTables.size(); ++difficulty) {
            CheckLootTables(row.lootTables[difficulty], assets, rowFaults.In(LootTableFields[difficulty]));
        }
    }
}

}  // namespace quenvald
