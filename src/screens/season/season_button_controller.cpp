/*
 * Keeps the season banner current in two ways: tier and progress are redrawn on the registry's
 * signals, while the time left is polled in Update. Construct has to precede OnInitialized, which
 * subscribes through the registry pointer, and OnDestroyed takes those subscriptions back.
 */
#include "screens/season/season_button_controller.h"

#include "framework/catalog/database.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progression/catalog/database_config.h"
#include "progression/seasons/season_registry.h"
#include "screens/season/tier_progress.h"

namespace quenvald {

void SeasonButtonController::Construct(SeasonRegistry& seasonRegistry, const Database& database) {
    _seasonRegistry = &seasonRegistry;
    _database = &database;
}

void SeasonButtonController::OnInitialized() {
    _seasonRegistry->OnProgressAdded.Subscribe(*this, &SeasonButtonController::Refresh);
    _seasonRegistry->OnSeasonJoined.Subscribe(*this, &SeasonButtonController::Refresh);
}

void SeasonButtonController::OnDestroyed() {
    _seasonRegistry->OnProgressAdded.UnsubscribeAll(*this);
    _seasonRegistry->OnSeasonJoined.UnsubscribeAll(*this);
}

void SeasonButtonController::OnRefresh() {
    // Reads the current configuration on each refresh instead of keeping a copy.
    const auto progress = TierProgress::Of(*_seasonRegistry, _database->Current().seasonConfigData);
    progressImage->fillAmount = progress.Share();
    levelText->SetText(std::to_string(progress.level));
}

void SeasonButtonController::Update() {
    // Update can run before initialization, when the registry may not be set.
    if (!Initialized()) return;
    const TimeSpan remaining = TimeSpan::FromSeconds(_seasonRegistry->GetSeasonInfo().remainingTime);
    // The label is rewritten only when Tick returns true.
    if (_countdown.Tick(remaining)) timerText->SetText(_countdown.Text());
}

}  // namespace quenvald
