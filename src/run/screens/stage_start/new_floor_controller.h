#pragma once

#include <string>

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class Button;
class Label;

// The panel before an endless floor. A tap goes on.
class NewFloorController final : public UIViewController {
public:
    // The floor's number. Without it the panel keeps its title.
    using Parameters = std::string;

    Signal<> OnContinue;

    Label* titleText = nullptr;
    Button* continueButton = nullptr;
    std::string floorLabel = "Level {0}";

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;
};

}  // namespace quenvald
