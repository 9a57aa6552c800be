#pragma once

#include "platform/ui/image.h"

namespace quenvald {

// A gear item's picture on the frame of its rarity. Either shows only while it has a sprite.
class GearContainer final : public UiComponent {
public:
    Image* icon = nullptr;
    Image* outline = nullptr;

    void SetIcon(Sprite sprite) { Display(*icon, sprite); }
    void SetFrame(Sprite sprite) { Display(*outline, sprite); }
    void SetColor(Color color) { outline->color = color; }

private:
    static void Display(Image& image, Sprite sprite) {
        image.sprite = sprite;
        image.Object().SetActive(static_cast<bool>(sprite));
    }
};

}  // namespace quenvald
