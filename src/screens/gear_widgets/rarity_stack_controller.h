#pragma once

#include <string_view>
#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/world.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace quenvald {

class LocalizationManager;
class RarityData;

// One rung of the rarity ladder.
class RarityStackItemController final : public UiComponent {
public:
    // For the layout to draw the two looks.
    Signal<> onSelected;
    Signal<> onUnselected;

    Label* titleLabel = nullptr;
    Image* image = nullptr;

    void SetTitle(std::string_view title) { titleLabel->SetText(title); }
    void SetSprite(Sprite sprite) { image->sprite = sprite; }
    void SetSelected(bool selected) { (selected ? onSelected : onUnselected).Raise(); }
};

// The ladder of all rarities, the highest first, with one of them marked.
class RarityStackController final : public UiComponent {
public:
    SceneObject* itemContainer = nullptr;
    Template itemTemplate;
    // By rarity index.
    std::vector<RarityStackItemController*> items;

    void Initialize(const std::vector<const RarityData*>& rarities, const LocalizationManager& localizer);
    // Throws std::out_of_range.
    void SetRarityIndex(int index);
    // Leaves no rung marked.
    void ClearAll();
};

}  // namespace quenvald
