#pragma once

#include <span>
#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace quenvald {

class AbilityData;
class Button;
class Image;
class Label;
class SelectablePressRelease;

// An ability's icon, name and description, on a card or on a line of the tooltip.
class AbilityInfoItem final : public Component {
public:
    Image* icon = nullptr;
    Label* nameText = nullptr;
    Label* descriptionText = nullptr;

    // Without an ability its object is hidden.
    void Initialize(const AbilityData* ability);
};

// One card of the choice.
class AbilitySelectorItemController final : public Component {
public:
    Signal<AbilitySelectorItemController&> OnSelected;

    Button* abilityButton = nullptr;
    AbilityInfoItem* face = nullptr;
    // Its slot.
    int index = 0;

    void Created() override;
};

// The offer's descriptions in large type, for as long as a button is held.
class AbilitySelectorTooltip final : public Component {
public:
    SelectablePressRelease* tooltipButton = nullptr;
    SceneObject* panel = nullptr;
    std::vector<AbilityInfoItem*> abilityInfoItems;

    void LoadAbilityData(std::span<const AbilityData* const> abilities);

    void Created() override;
};

}  // namespace quenvald
