#pragma once

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class Label;

// The coins banked in this run. It counts up when the scene's reward giver banks more.
class SoftCurrencyController final : public UIViewController {
public:
    Label* currencyText = nullptr;
    // How long the count takes, in seconds.
    float incrementSpeed = 1;

private:
    void OnInitialized() override;
    void OnReward(int previous, int granted);
};

}  // namespace quenvald
