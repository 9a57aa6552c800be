#pragma once

#include <string>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/sdk/store.h"
#include "progression/catalog/currency_data.h"

namespace quenvald {

class BundleData;
class TemplateAsset;

// A kind of chest, by which the shop finds the one for each of its panels.
class ChestTypeData final : public DataAsset {};

// A chest of the shop.
class ChestData final : public IdentifiedAsset {
public:
    std::string title;
    // It can be opened for nothing once in this many hours.
    bool useTimer = true;
    float freeDurationInHour = 24;
    // The price in keys, and the one in hard currency for a player who has too few.
    CurrencyInfoData cost;
    CurrencyInfoData hardCost;
    const TemplateAsset* chestTemplate = nullptr;
    const ChestTypeData* chestType = nullptr;
    const BundleData* bundleData = nullptr;
    bool adsWhenFree = false;

    void Read(RecordReader& in) override;
};

// A bundle that is sold for a currency of the game.
class BuyableBundleData final : public IdentifiedAsset {
public:
    const BundleData* bundle = nullptr;
    // Only the first is charged.
    std::vector<CurrencyInfoData> currencyCosts;
    std::string title;
    std::string description;
    Sprite icon;
    // It can be had for nothing, this often in this many hours.
    bool useTimer = false;
    float freeDurationInHour = 24;
    int maxFreePerInterval = 3;

    void Read(RecordReader& in) override;
};

// A product of the in-app store. The listing is what the store is told about it; the game asks the store, not this
// record, what a product costs and pays.
class ProductData final : public IdentifiedAsset {
public:
    const std::string& productId = name;
    Sprite icon;
    // Its title and description are text keys.
    ProductDescriptor listing;

    void Read(RecordReader& in) override;
};

struct BuyableBundleRowData {
    std::vector<const BuyableBundleData*> buyableRow;

    void Read(RecordReader& in);
};

struct ProductRowData {
    std::vector<const ProductData*> productRow;

    void Read(RecordReader& in);
};

// The heading of the shop's offers of one currency.
struct ShopSectionData {
    const CurrencyTypeData* currencyTypeData = nullptr;
    const TemplateAsset* headerTemplate = nullptr;

    void Read(RecordReader& in);
};

// What the shop shows, row by row.
class StoreConfigData final : public DataAsset {
public:
    // The shop has a row layout for each length up to this.
    static constexpr int LongestRow = 3;

    std::vector<const ChestData*> chests;
    std::vector<BuyableBundleRowData> coinPacks;
    std::vector<ProductRowData> hardPacks;
    std::vector<ShopSectionData> sections;

    // Null when there is none.
    const ChestData* GetChestByType(const ChestTypeData* type) const;

    void Read(RecordReader& in) override;
};

}  // namespace quenvald
