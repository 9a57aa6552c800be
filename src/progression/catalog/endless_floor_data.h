#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/catalog/data_asset.h"

namespace quenvald {

class ChapterData;

// One floor of the endless mode.
struct EndlessFloorProgressionDataElement {
    // The floor's number less one.
    int index = 0;
    int cost = 0;
    std::string currency;
    float damageMultiplier = 0;
    int hpMin = 0;
    int hpMax = 0;
    float simSpeed = 0;
    int waves = 0;
    // The numbers, from 1, of the chapters whose stages supply the waves: "1,2".
    std::string chapters;
    std::string lootTable;
    // The hit points of the ability ball.
    int abilityHpMin = 0;
    int abilityHpMax = 0;

    void Read(RecordReader& in);
};

// The table of the endless mode's floors.
class EndlessFloorProgressionData final : public DataAsset {
public:
    std::vector<EndlessFloorProgressionDataElement> list;

    // Floors past the table replay its last row.
    const EndlessFloorProgressionDataElement& GetFloorData(int index) const;
    // Those of a row's `chapters` that exist, in its order.
    static std::vector<const ChapterData*> GetChapterDatas(std::string_view numbers,
                                                           const std::vector<const ChapterData*>& chapters);

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

}  // namespace quenvald
