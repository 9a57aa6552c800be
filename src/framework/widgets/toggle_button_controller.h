#pragma once

#include "framework/widgets/notification_controller.h"
#include "platform/ui/button.h"

namespace quenvald {

// A button that its screen marks as chosen or not. It can be tapped either way, and a tap alone changes nothing.
class ToggleButtonController final : public Component {
public:
    // For its looks.
    Signal<> onSelected;
    Signal<> onUnselected;

    Button* button = nullptr;
    NotificationController* notification = nullptr;

    Signal<>& OnClick() const { return button->onClick; }

    bool Selected() const { return _selected; }
    void SetSelected(bool selected) {
        _selected = selected;
        (selected ? onSelected : onUnselected).Raise();
    }

private:
    bool _selected = false;
};

}  // namespace quenvald
