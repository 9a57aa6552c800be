/*
 * Runs the screen that offers a revive and reports the player's answer through OnRevive or
 * OnContinue. OnShow brings up the currency display, keeps the price and fills in the loot; OnHide
 * takes the currency display away again. The price is drawn anew whenever the player's currency
 * changes, so its colour follows a purchase made meanwhile. Construct has to come before
 * OnInitialized, which already subscribes to the player registry.
 */
#include "run/screens/revive/pay_to_revive_controller.h"

#include "framework/catalog/database.h"
#include "framework/utilities/color_constants.h"
#include "framework/utilities/transform_utils.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "progression/catalog/database_config.h"
#include "progression/rewards/reward_icon.h"
#include "progression/views/currency_controller.h"
#include "progression/wallet/player_registry.h"
#include "run/loot/loot_item_controller.h"

namespace quenvald {

void PayToReviveController::Construct(PlayerRegistry& playerRegistry, const Database& database,
                                      CurrencyController& currencyController, GameAdsManager& adsManager) {
    _playerRegistry = &playerRegistry;
    _database = &database;
    _currencyController = &currencyController;
    _adsManager = &adsManager;
}

void PayToReviveController::OnInitialized() {
    // Must be read before ShowPrice first overwrites the label. Formatting the label's current
    // text instead would find no placeholder the second time, and the old price would stay.
    _reviveCostLabel = reviveCostText->Text();
    // Raised whether or not the price can be paid, so the listener has to deal with a balance that
    // is too small.
    reviveButton->onClick.Subscribe(*this, [this] { OnRevive.Raise(false); });
    continueButton->onClick.Subscribe(*this, [this] { OnContinue.Raise(); });
    freeReviveButton->onClick.Subscribe(*this, [this] {
        _adsManager->ShowRewarded({*this, &PayToReviveController::OnFreeReviveAdFinished}, AdContext::FreeRevive);
    });
    // What the player lacks can be bought without leaving this screen.
    _playerRegistry->OnCurrencyChanged.Subscribe(*this, &PayToReviveController::ShowPrice);
}

void PayToReviveController::OnShow(const std::any& param) {
    _currencyController->Show(CurrencyController::Parameters{.CanRedirectToStore = false});
    _currencyController->UseLayout(CurrencyController::Layout::Hard);

    const auto& parameters = std::any_cast<const Parameters&>(param);
    // Kept as a copy, since ShowPrice runs again on later currency changes, when the parameters of
    // this call may be gone.
    _price = parameters.currencyInfoData;
    ShowPrice();
    ShowLootAtStake(parameters);
    // Free only while no revive has been used: a count of 0 shows the button, 1 or more hides it.
    freeReviveButton->Object().SetActive(parameters.reviveCount == 0);
}

void PayToReviveController::OnHide() {
    // The view can be hidden before Construct has supplied the controller.
    if (_currencyController) _currencyController->Hide();
}

void PayToReviveController::ShowPrice() {
    const bool affordable = _playerRegistry->CanConsume(_price.currencyType->id, _price.quantity);
    const Color color = affordable ? ColorConstants::TrueWhiteText : ColorConstants::CannotAffordRedText;
    currencyIcon->sprite = _price.currencyType->icon;
    reviveCostText->SetText(ColorConstants::AddColorToText(Format(_reviveCostLabel, _price.quantity), color));
}

void PayToReviveController::ShowLootAtStake(const Parameters& parameters) {
    const DatabaseConfig& catalog = _database->Current();
    // The screen can be shown more than once in a run, and the tiles of the last showing would
    // otherwise remain.
    TransformUtils::RemoveAllChildren(*rewardContainer);
    if (parameters.currency > 0) {
        const Sprite coin = catalog.currencyConfigData.softCurrency->icon;
        AddLootTile(lootItemTemplate, *rewardContainer, coin, parameters.currency);
    }
    for (const RewardInfo& reward : parameters.rewards) {
        const Sprite icon = GetRewardIcon(catalog.assetManager.GetAsset(reward.rewardId));
        // A reward without an icon gets no tile: 120 coins and two rewards, one of them without an
        // icon, make two tiles.
        if (icon) AddLootTile(lootItemTemplate, *rewardContainer, icon, reward.quantity);
    }

    const bool hasLoot = parameters.currency > 0 || !parameters.rewards.empty();
    claimContainerGroup->alpha = hasLoot ? 1 : 0;
    claimContainer->SetActive(hasLoot);
}

void PayToReviveController::OnFreeReviveAdFinished(AdResult result) {
    // Closing the advertisement early gives nothing, nor does completing it once the view is
    // hidden, when the run may already have moved on.
    if (result == AdResult::Complete && IsShown()) OnRevive.Raise(true);
}

}  // namespace quenvald
