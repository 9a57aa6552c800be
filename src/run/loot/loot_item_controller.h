#pragma once

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/signal.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/world.h"

namespace quenvald {

class Image;
class Label;

// The tile of one reward.
class LootItemController final : public Component {
public:
    Signal<Color> onColor;

    Image* icon = nullptr;
    // Its first text is the format of the quantity.
    Label* quantityText = nullptr;

    void SetIcon(Sprite sprite);
    void SetColor(Color color) { onColor.Raise(color); }
    void SetQuantity(int quantity);
    void SetQuantityEnabled(bool enabled);

private:
    std::optional<std::string> _quantityLabel;
};

// Adds a white tile, which shows its quantity from 2 on.
void AddLootTile(const Template& tileTemplate, SceneObject& container, Sprite icon, int quantity);

}  // namespace quenvald
