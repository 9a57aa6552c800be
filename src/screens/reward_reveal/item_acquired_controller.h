#pragma once

#include "platform/ui/button.h"

namespace quenvald {

// Waits for the tap that dismisses a newly acquired item.
class ItemAcquiredController final : public Component {
public:
    Signal<> OnTap;

    Button* tapToContinueButton = nullptr;

    void Created() override {
        tapToContinueButton->onClick.Subscribe(*this, [this] { OnTap.Raise(); });
    }
};

}  // namespace quenvald
