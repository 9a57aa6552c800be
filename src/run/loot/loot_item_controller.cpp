#include "run/loot/loot_item_controller.h"

#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/gear_data.h"

namespace quenvald {

void LootItemController::SetIcon(Sprite sprite) {
    icon->sprite = sprite;
}

void LootItemController::SetQuantity(int quantity) {
    if (!_quantityLabel) _quantityLabel = quantityText->Text();
    quantityText->SetFormatted(*_quantityLabel, quantity);
}

void LootItemController::SetQuantityEnabled(bool enabled) {
    quantityText->Object().SetActive(enabled);
}

Sprite LootIcon(const DataAsset* item) {
    if (const auto* gear = dynamic_cast<const GearData*>(item)) return gear->icon;
    if (const auto* currency = dynamic_cast<const CurrencyTypeData*>(item)) return currency->icon;
    return {};
}

void AddLootTile(const Template& tileTemplate, SceneObject& container, Sprite icon, int quantity) {
    auto& tile = Instantiate(tileTemplate, &container).Get<LootItemController>();
    tile.SetIcon(icon);
    tile.SetColor(White);
    tile.SetQuantity(quantity);
    tile.SetQuantityEnabled(quantity > 1);
}

}  // namespace quenvald
