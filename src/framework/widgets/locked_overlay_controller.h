#pragma once

#include "framework/views/ui_view_controller.h"
#include "platform/text/label.h"

namespace quenvald {

// Covers a feature that is still locked, and says what unlocks it. Its screen activates and deactivates its object.
class LockedOverlayController final : public Component {
public:
    Label* lockedText = nullptr;

    void SetText(std::string_view text) { lockedText->SetText(text); }
};

// Takes the place of a whole page that is locked.
class LockedViewController final : public UIViewController {};

}  // namespace quenvald
