#pragma once

#include <vector>

#include "framework/catalog/data_asset.h"
#include "platform/time/date_time.h"

namespace quenvald {

class BundleData;
class CurrencyTypeData;
class ProductData;

// One tier of the season's track.
struct SeasonTrackItemData {
    const BundleData* freeBundle = nullptr;
    const BundleData* premiumBundle = nullptr;
    int claimGoal = 0;

    void Read(RecordReader& in);
};

// The calendar of the seasons, and the track that each of them offers.
class SeasonConfigData final : public DataAsset {
public:
    // Of the first season, in UTC.
    DateTime startDate;
    // The premium pass.
    const ProductData* product = nullptr;
    const CurrencyTypeData* progressionCurrencyType = nullptr;
    // Missing points are sold for it.
    const CurrencyTypeData* skipCurrencyType = nullptr;
    // In days.
    float seasonDuration = 0;
    float seasonCooldown = 0;
    std::vector<SeasonTrackItemData> trackItems;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

}  // namespace quenvald
