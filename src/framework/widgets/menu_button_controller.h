#pragma once

#include "framework/widgets/notification_controller.h"
#include "platform/ui/button.h"

namespace quenvald {

// One of a row of buttons of which one is chosen. The chosen one is the one that cannot be tapped.
class MenuButtonController final : public Component {
public:
    // For its looks: whether it is the chosen one, and the opposite.
    Signal<bool> OnSelected;
    Signal<bool> OnToggle;

    Button* button = nullptr;
    NotificationController* notification = nullptr;

    Signal<>& OnClick() const { return button->onClick; }

    bool Selectable() const { return button->Interactable(); }
    void SetSelectable(bool selectable) {
        button->SetInteractable(selectable);
        OnSelected.Raise(!selectable);
        OnToggle.Raise(selectable);
    }
};

}  // namespace quenvald
