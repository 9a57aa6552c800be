/*
 * Reads what a new player begins with and checks the start level against the default hero's
 * progression. Read has to fill defaultHero before Check runs, since Check dereferences it.
 */
#include "progression/catalog/player_data.h"

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_reader.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/hero_data.h"

namespace quenvald {

void PlayerCurrency::Read(RecordReader& in) {
    in.Field("currencyTypeData", currencyTypeData).Required();
    in.Field("quantity", quantity).AtLeast(0);
}

void PlayerData::Read(RecordReader& in) {
    in.Field("startCurrencies", startCurrencies);
    in.Field("heroLevel", heroLevel).AtLeast(1);
    in.Field("defaultHero", defaultHero).Required();
    in.Field("equippedGears", equippedGears);
}

void PlayerData::Check(const AssetManager& assets, const RecordFaults& faults) const {
    // Without a HeroProgressionData there is no limit to compare with, and the level passes. With
    // a count of 30, level 30 passes and 31 is a fault.
    const auto* levels = assets.Single<HeroProgressionData>();
    if (levels && heroLevel > levels->GetProgressionCount(defaultHero->id)) {
        faults.Add("heroLevel", "is above the hero's highest level");
    }
}

}  // namespace quenvald
