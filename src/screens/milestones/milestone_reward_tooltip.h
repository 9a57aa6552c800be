#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace quenvald {

class Image;
class Label;
class LootTableData;
class RectTransform;
class Tooltip;

// What a milestone's chest holds, one loot table to a tile. A table of several outcomes shows only its own picture.
class MilestoneRewardTooltip final : public Component {
public:
    // Its object is the parent of its text.
    struct TooltipElement {
        Label* text = nullptr;
        Image* image = nullptr;
    };

    Tooltip* bubble = nullptr;
    std::vector<TooltipElement> tooltipElements;

    void Show(const std::vector<const LootTableData*>& tables, const RectTransform& chest);
    void Hide();
};

}  // namespace quenvald
