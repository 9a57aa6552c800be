#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/catalog/data_asset.h"

namespace quenvald {

// The rewards for clearing one stage of a chapter.
struct MilestoneRewardsDataElement {
    static constexpr int MaxLootTables = 3;

    int chapterIndex = 0;
    std::string stage;
    // The names of loot tables, each rolled once, for easy, medium and hard.
    std::array<std::vector<std::string>, 3> lootTables;

    // Empty for a place without a table. A difficulty or an index outside 0 to 2 throws std::out_of_range.
    std::string GetLootTableName(int difficulty, int index) const;

    void Read(RecordReader& in);
};

// The milestones of all chapters. Saves know a milestone by its position among those of its chapter, so new ones go
// after the old.
class MilestoneRewardsData final : public DataAsset {
public:
    std::vector<MilestoneRewardsDataElement> list;

    std::vector<const MilestoneRewardsDataElement*> GetRewardsForChapter(int chapterIndex) const;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

}  // namespace quenvald
