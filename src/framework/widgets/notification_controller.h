#pragma once

#include "platform/ui/image.h"

namespace quenvald {

// The dot that marks something new.
class NotificationController final : public Component {
public:
    Image* icon = nullptr;

    bool NotificationEnabled() const { return icon->Object().IsActiveSelf(); }
    void SetNotificationEnabled(bool enabled) { icon->Object().SetActive(enabled); }
};

}  // namespace quenvald
