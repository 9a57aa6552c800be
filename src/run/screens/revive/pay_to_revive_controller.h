#pragma once

#include <string>
#include <vector>

#include "framework/ads/game_ads_manager.h"
#include "framework/views/ui_view_controller.h"
#include "platform/scene/world.h"
#include "progression/catalog/currency_data.h"
#include "progression/rewards/reward_info.h"

namespace quenvald {

class Button;
class CanvasGroup;
class CurrencyController;
class Database;
class Image;
class Label;
class PlayerRegistry;

// Offers a fallen hero another life, for a price or, the first time, for an advertisement, and shows the loot that is
// at stake. The run takes the payment and hides the view.
class PayToReviveController final : public UIViewController {
public:
    struct Parameters {
        // The coins and the loot that are not banked yet.
        int currency = 0;
        int reviveCount = 0;
        std::vector<RewardInfo> rewards;
        // The price.
        CurrencyInfoData currencyInfoData;
    };

    // With true for the free revive.
    Signal<bool> OnRevive;
    // The player gives up.
    Signal<> OnContinue;

    SceneObject* rewardContainer = nullptr;
    Template lootItemTemplate;
    Button* reviveButton = nullptr;
    Button* freeReviveButton = nullptr;
    Button* continueButton = nullptr;
    Image* currencyIcon = nullptr;
    // Its first text is the format of the price.
    Label* reviveCostText = nullptr;
    SceneObject* claimContainer = nullptr;
    CanvasGroup* claimContainerGroup = nullptr;

    void Construct(PlayerRegistry& playerRegistry, const Database& database, CurrencyController& currencyController,
                   GameAdsManager& adsManager);

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnHide() override;

    void ShowPrice();
    void ShowLootAtStake(const Parameters& parameters);
    void OnFreeReviveAdFinished(AdResult result);

    std::string _reviveCostLabel;
    CurrencyInfoData _price;
    PlayerRegistry* _playerRegistry = nullptr;
    const Database* _database = nullptr;
    CurrencyController* _currencyController = nullptr;
    GameAdsManager* _adsManager = nullptr;
};

}  // namespace quenvald
