/*
 * Picks the icon by the asset's runtime type; a null item fails both casts and gets an empty
 * Sprite.
 */
#include "progression/rewards/reward_icon.h"

#include "progression/catalog/currency_data.h"
#include "progression/catalog/gear_data.h"

namespace quenvald {

Sprite GetRewardIcon(const DataAsset* item) {
    if (const auto* gear = dynamic_cast<const GearData*>(item)) return gear->icon;
    if (const auto* currency = dynamic_cast<const CurrencyTypeData*>(item)) return currency->icon;
    return {};
}

}  // namespace quenvald
