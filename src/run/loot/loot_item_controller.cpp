/*
 * Fills in a loot tile: its icon, its colour by way of a signal, and its quantity through a format
 * that the label itself supplies.
 */
#include "run/loot/loot_item_controller.h"

#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace quenvald {

void LootItemController::SetIcon(Sprite sprite) {
    icon->sprite = sprite;
}

void LootItemController::SetQuantity(int quantity) {
    // The first call must find the format still in the label, because the next line replaces it
    // with the finished text.
    if (!_quantityLabel) _quantityLabel = quantityText->Text();
    quantityText->SetFormatted(*_quantityLabel, quantity);
}

void LootItemController::SetQuantityEnabled(bool enabled) {
    quantityText->Object().SetActive(enabled);
}

void AddLootTile(const Template& tileTemplate, SceneObject& container, Sprite icon, int quantity) {
    auto& tile = Instantiate(tileTemplate, &container).Get<LootItemController>();
    tile.SetIcon(icon);
    tile.SetColor(White);
    tile.SetQuantity(quantity);
    tile.SetQuantityEnabled(quantity > 1);
}

}  // namespace quenvald
