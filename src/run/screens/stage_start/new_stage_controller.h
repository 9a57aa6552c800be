#pragma once

#include <string_view>

#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace quenvald {

class AcquiredLootController;
class Button;
class Label;
class TowerProgressView;

// The panel before each stage of the campaign: its title, the climb so far and the loot banked. A tap goes on.
class NewStageController final : public Component {
public:
    Signal<> OnTap;
    Signal<> onShown;
    Signal<> onHide;

    AcquiredLootController* acquiredLootController = nullptr;
    Label* titleText = nullptr;
    Button* continueButton = nullptr;
    TowerProgressView* towerProgress = nullptr;

    // The index is also the number of stages cleared.
    void Show(std::string_view title, int stageIndex);
    void Hide();

    void Created() override;
};

}  // namespace quenvald
