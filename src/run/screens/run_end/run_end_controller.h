#pragma once

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class AcquiredLootController;
class AdButton;
class Button;

// What the two screens that end a run share: the loot that was won, the offer to double its coins, and the way out.
// They only show and report; the run plays the advertisement and leaves.
class RunEndController : public UIViewController {
public:
    Signal<> OnContinue;
    Signal<> OnWatchAd;

    // The screen is shown again after an advertisement. These tell its first showing from the one after the doubling.
    Signal<> onFirstShow;
    Signal<> onCoinsDoubled;

    Button* continueButton = nullptr;
    SceneObject* adGroup = nullptr;
    AdButton* adButton = nullptr;
    AcquiredLootController* acquiredLootController = nullptr;

protected:
    void ShowResult(bool canWatchAd);

private:
    void OnInitialized() override;

    bool _wasOffered = false;
};

}  // namespace quenvald
