/*
 * Fills a fresh profile from the catalog's starting data: currencies, a selected hero, equipped
 * gear and full refillables.
 */
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/hero_data.h"
#include "progression/catalog/player_data.h"
#include "progression/gear/gear_registry.h"
#include "progression/profile/profile_setup.h"

namespace quenvald {

void CreateNewPlayer(PlayerProfile& profile, GearRegistry& gearRegistry, const DatabaseConfig& catalog) {
    const PlayerData& start = catalog.playerData;
    for (const CurrencyTypeData* currency : catalog.currencies) {
        profile.RegisterCurrency(currency->id);
    }
    for (const PlayerCurrency& balance : start.startCurrencies) {
        profile.SetCurrency(balance.currencyTypeData->id, balance.quantity);
    }

    // The selection holds the instance id that AddHero makes, not the catalog's hero id.
    profile.Content().selectedHero = profile.AddHero(start.defaultHero->id, start.heroLevel).id;

    for (const GearData* gear : start.equippedGears) {
        IGearProfile& stack = gearRegistry.AddGear(*gear, 1);
        gearRegistry.Equip(stack);
        // Clears the new mark that the stack got when AddGear created it.
        gearRegistry.CheckNew(stack);
    }

    // Comes last, so a refillable starts full even if startCurrencies gives it another balance.
    for (const RefillableData& refillable : catalog.currencyConfigData.refillables) {
        profile.SetCurrency(refillable.currencyType->id, refillable.maxQuantity);
    }
}

}  // namespace quenvald
