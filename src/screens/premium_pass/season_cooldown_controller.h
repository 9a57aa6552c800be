#pragma once

#include <string>
#include <string_view>

#include "screens/events/countdown.h"
#include "screens/premium_pass/premium_pass_controller.h"

namespace quenvald {

// Covers the season track between two seasons. It counts down to the next one and offers its pass in advance.
class SeasonCooldownController final : public UIViewController {
public:
    static constexpr char ContextName[] = "SeasonCooldown";

    // Its first text is the format or the format's key, with the season's number as {0}.
    Label* nextSeasonText = nullptr;
    Label* cooldownTimerText = nullptr;
    Label* prePurchaseCostText = nullptr;
    SceneObject* premiumPurchasedGroup = nullptr;
    SceneObject* prePurchaseGroup = nullptr;
    PremiumPassController* premiumPassController = nullptr;
    SeasonInfoController* purchasedPremiumSeasonInfoController = nullptr;

    void Construct(SeasonRegistry& seasonRegistry, const Database& database, SeasonManager& seasonManager,
                   PurchaseManager& purchaseManager, EventDispatcher& eventDispatcher,
                   const LocalizationManager& localizer, NetworkTimeManager& networkTimeManager);

    void SetNextSeason(int number);
    void SetPrePurchasePrice(std::string_view price);

    void LateUpdate() override;

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnHide() override { premiumPassController->Hide(); }
    void OnRefresh() override;
    void OnDestroyed() override;

    SeasonRegistry* _seasonRegistry = nullptr;
    Countdown _countdown;
    std::string _seasonLabel;
};

}  // namespace quenvald
