#pragma once

#include <vector>

#include "framework/catalog/data_asset.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

// An amount of a gear item or of a currency, or nothing when it has no type.
struct LootData {
    const DataAsset* lootType = nullptr;
    int quantity = 1;

    void Read(RecordReader& in);
};

// Whether it is something that a player can own: a gear item or a currency.
bool IsRewardItem(const DataAsset* asset);

// One outcome of a roll. Its chance is its share of the weights.
struct LootTableItemData {
    int weight = 0;
    LootData lootData;

    void Read(RecordReader& in);
};

// The outcomes that one roll picks from.
class LootTableData final : public DataAsset {
public:
    Sprite icon;
    std::vector<LootTableItemData> items;

    void Read(RecordReader& in) override;
};

enum class BundlePayoutType { Resource, LootTable };

// A fixed amount of an item, or some rolls of a loot table.
struct BundlePayoutData {
    BundlePayoutType bundlePayoutType = BundlePayoutType::LootTable;
    // A gear item or a currency for a resource, and otherwise a LootTableData.
    const DataAsset* data = nullptr;
    // The number of rolls is from `minDrop` up to, but never, `maxDrop`; `minDrop` when the two are equal.
    int minDrop = 1;
    int maxDrop = 1;
    int quantity = 0;

    void Read(RecordReader& in);
};

// What a chest, a pack or a season tier pays.
class BundleData final : public DataAsset {
public:
    Sprite icon;
    std::vector<BundlePayoutData> payouts;

    void Read(RecordReader& in) override;
};

}  // namespace quenvald
