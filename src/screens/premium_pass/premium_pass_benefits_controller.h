#pragma once

#include "screens/premium_pass/premium_pass_controller.h"

namespace quenvald {

// Tells a player who reached for a premium reward what the pass gives, and offers it. It closes once the pass is held.
class PremiumPassBenefitsController final : public UIViewController {
public:
    static constexpr char ContextName[] = "PremiumPassBenefits";

    Button* closeButton = nullptr;
    PremiumPassController* premiumPassController = nullptr;

    void Construct(SeasonRegistry& seasonRegistry, const Database& database, SeasonManager& seasonManager,
                   PurchaseManager& purchaseManager, EventDispatcher& eventDispatcher,
                   const LocalizationManager& localizer, NetworkTimeManager& networkTimeManager);

private:
    void OnInitialized() override;
    void OnShow(const std::any& /*param*/) override { premiumPassController->Show(); }
    void OnDestroyed() override { premiumPassController->Destroy(); }

    SeasonRegistry* _seasonRegistry = nullptr;
};

}  // namespace quenvald
