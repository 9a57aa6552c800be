#pragma once

#include <vector>

#include "progression/catalog/loot_data.h"

namespace quenvald {

// The gifts of the announcement pop-up.
class AnnouncementData final : public DataAsset {
public:
    bool isActive = false;
    std::vector<LootData> gifts;

    void Read(RecordReader& in) override;
};

}  // namespace quenvald
