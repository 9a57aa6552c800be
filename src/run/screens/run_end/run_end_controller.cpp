/*
 * Turns taps into signals for the run, and compares each showing's offer with the last to spot
 * doubled coins.
 */
#include "run/screens/run_end/run_end_controller.h"

#include "framework/ads/ad_button.h"
#include "run/loot/acquired_loot_controller.h"

namespace quenvald {

void RunEndController::OnInitialized() {
    continueButton->onClick.Subscribe(*this, [this] { OnContinue.Raise(); });
    adButton->OnClick.Subscribe(*this, [this] { OnWatchAd.Raise(); });
    onFirstShow.Raise();
}

void RunEndController::ShowResult(bool canWatchAd) {
    adGroup->SetActive(canWatchAd);
    adButton->SetCount(1);
    if (acquiredLootController) acquiredLootController->Refresh();
    // An offer shown and then withdrawn means the coins were doubled; false after false raises
    // nothing.
    if (std::exchange(_wasOffered, canWatchAd) && !canWatchAd) onCoinsDoubled.Raise();
}

}  // namespace quenvald
