/*
 * Reports taps and formats the floor's number into the title: "12" in "Level {0}" gives "Level
 * 12", and an empty param changes nothing.
 */
#include "run/screens/stage_start/new_floor_controller.h"

#include "platform/text/label.h"
#include "platform/ui/button.h"

namespace quenvald {

void NewFloorController::OnInitialized() {
    continueButton->onClick.Subscribe(*this, [this] { OnContinue.Raise(); });
}

void NewFloorController::OnShow(const std::any& param) {
    if (param.has_value()) titleText->SetFormatted(floorLabel, std::any_cast<const Parameters&>(param));
}

}  // namespace quenvald
