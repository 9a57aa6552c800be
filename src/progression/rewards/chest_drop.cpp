/*
 * Turns one piece of loot into a display entry, with title, icon and rarity chosen by whether the
 * loot is gear or a currency.
 */
#include "progression/rewards/chest_drop.h"

#include "framework/localization/localization_manager.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/loot_data.h"
#include "progression/gear/gear_registry.h"

namespace quenvald {

void ChestDrop::AddElement(const LootData& loot, const GearRegistry& gearRegistry,
                           const LocalizationManager& localizer) {
    // Appended before the type is known, so loot of another type still adds an entry, with just
    // its quantity set.
    ChestDropElement& element = elements.emplace_back();
    element.quantity = loot.quantity;
    if (const auto* gear = dynamic_cast<const GearData*>(loot.lootType)) {
        // Gear takes its title from its progression, not from the item.
        element.title = localizer.GetTranslation(gearRegistry.GetGearProgression(*gear).title);
        element.icon = gear->icon;
        element.rarity = &gearRegistry.GetRarity(*gear);
    } else if (const auto* currency = dynamic_cast<const CurrencyTypeData*>(loot.lootType)) {
        element.title = localizer.GetTranslation(currency->title);
        element.icon = currency->icon;
    }
}

}  // namespace quenvald
