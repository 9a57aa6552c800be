/*
 * Wires a pop-up around an embedded PremiumPassController, which does the selling. Construct
 * passes the services on, and showing or destroying the pop-up is forwarded to the panel.
 */
#include "screens/premium_pass/premium_pass_benefits_controller.h"

#include "platform/ui/button.h"
#include "progression/seasons/season_registry.h"

namespace quenvald {

void PremiumPassBenefitsController::Construct(SeasonRegistry& seasonRegistry, const Database& database,
                                              SeasonManager& seasonManager, PurchaseManager& purchaseManager,
                                              EventDispatcher& eventDispatcher, const LocalizationManager& localizer,
                                              NetworkTimeManager& networkTimeManager) {
    _seasonRegistry = &seasonRegistry;
    // ContextName marks purchases made here, so they can be told apart from those of other panels.
    premiumPassController->Construct(seasonRegistry, database, seasonManager, purchaseManager, eventDispatcher,
                                     ContextName, localizer, networkTimeManager);
}

// The grant closes the pop-up whichever panel sold the pass, since the signal comes from the
// registry.
void PremiumPassBenefitsController::OnInitialized() {
    closeButton->onClick.Subscribe(*this, &PremiumPassBenefitsController::Hide);
    _seasonRegistry->OnPremiumPassGranted.Subscribe(*this, &PremiumPassBenefitsController::Hide);
}

}  // namespace quenvald
