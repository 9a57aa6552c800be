#pragma once

#include <vector>

#include "framework/catalog/data_asset.h"

namespace quenvald {

class CurrencyTypeData;
class GearData;
class HeroData;

// One start balance.
struct PlayerCurrency {
    const CurrencyTypeData* currencyTypeData = nullptr;
    int quantity = 0;

    void Read(RecordReader& in);
};

// What a new player starts with.
class PlayerData final : public DataAsset {
public:
    std::vector<PlayerCurrency> startCurrencies;
    int heroLevel = 1;
    const HeroData* defaultHero = nullptr;
    // One of each is owned and worn.
    std::vector<const GearData*> equippedGears;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

}  // namespace quenvald
