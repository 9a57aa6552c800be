/*
 * Reports taps and drives the tower: Created sets up its chapter, then each Show refreshes the
 * loot and starts the climb.
 */
#include "run/screens/stage_start/new_stage_controller.h"

#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "run/loot/acquired_loot_controller.h"
#include "run/screens/stage_start/tower_progress_view.h"

namespace quenvald {

void NewStageController::Created() {
    continueButton->onClick.Subscribe(*this, [this] { OnTap.Raise(); });
    towerProgress->InitializeChapter();
}

void NewStageController::Show(std::string_view title, int stageIndex) {
    titleText->SetText(title);
    // Enabling the tower redraws its old height, from which UpdatePlayerProgress then climbs.
    Object().SetActive(true);
    acquiredLootController->Refresh();
    towerProgress->UpdatePlayerProgress(stageIndex);
    onShown.Raise();
}

void NewStageController::Hide() {
    Object().SetActive(false);
    onHide.Raise();
}

}  // namespace quenvald
