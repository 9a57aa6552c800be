/*
 * Runs the cover that stands over the season track between seasons. Construct stores the registry
 * and passes the services to the embedded offer and to the clock of the group for a held pass.
 * While the cover lives, LateUpdate writes the countdown, and grants and season joins refresh
 * which of the two groups is seen.
 */
#include "screens/premium_pass/season_cooldown_controller.h"

#include "framework/localization/localization_manager.h"
#include "platform/text/label.h"
#include "progression/seasons/season_registry.h"
#include "screens/premium_pass/season_info_controller.h"

namespace quenvald {

void SeasonCooldownController::Construct(SeasonRegistry& seasonRegistry, const Database& database,
                                         SeasonManager& seasonManager, PurchaseManager& purchaseManager,
                                         EventDispatcher& eventDispatcher, const LocalizationManager& localizer,
                                         NetworkTimeManager& networkTimeManager) {
    _seasonRegistry = &seasonRegistry;
    // The label's first text is taken as a key here, so this must come before SetNextSeason
    // replaces it with finished text.
    _seasonLabel = localizer.GetTranslation(std::string(nextSeasonText->Text()));
    premiumPassController->Construct(seasonRegistry, database, seasonManager, purchaseManager, eventDispatcher,
                                     ContextName, localizer, networkTimeManager);
    purchasedPremiumSeasonInfoController->Construct(seasonRegistry, localizer);
}

// The format is kept apart from the label, so the number can be set again and again.
void SeasonCooldownController::SetNextSeason(int number) {
    nextSeasonText->SetText(Format(_seasonLabel, number));
}

void SeasonCooldownController::SetPrePurchasePrice(std::string_view price) {
    prePurchaseCostText->SetText(price);
}

void SeasonCooldownController::LateUpdate() {
    const TimeSpan remaining = TimeSpan::FromSeconds(_seasonRegistry->GetSeasonInfo().remainingTime);
    // The label is written only when Tick reports a change, not on each frame.
    if (_countdown.Tick(remaining)) cooldownTimerText->SetText(_countdown.Text());
}

void SeasonCooldownController::OnInitialized() {
    _seasonRegistry->OnPremiumPassGranted.Subscribe(*this, &SeasonCooldownController::Refresh);
    _seasonRegistry->OnSeasonJoined.Subscribe(*this, &SeasonCooldownController::Refresh);
}

void SeasonCooldownController::OnShow(const std::any& /*param*/) {
    premiumPassController->Show();
    Refresh();
}

void SeasonCooldownController::OnRefresh() {
    // Outside a cooldown both groups stay as they were, since HasNextPremium matters only between
    // seasons.
    if (!_seasonRegistry->GetSeasonInfo().isOnCooldown) return;
    const bool isHeld = _seasonRegistry->HasNextPremium();
    // Exactly one group is active after this: a held next pass shows the thanks, otherwise the
    // offer.
    premiumPurchasedGroup->SetActive(isHeld);
    prePurchaseGroup->SetActive(!isHeld);
}

void SeasonCooldownController::OnDestroyed() {
    _seasonRegistry->OnPremiumPassGranted.UnsubscribeAll(*this);
    _seasonRegistry->OnSeasonJoined.UnsubscribeAll(*this);
    premiumPassController->Destroy();
}

}  // namespace quenvald
