/*
 * Decides whether the season's pass is on sale, shows its price and carries a purchase through to
 * its analytics event. Construct has to come before initialization, which subscribes to the
 * services it stores. Season, grant and time signals all lead to a refresh, where IsOnSale picks
 * between showing and hiding. A purchase is listened for only between a press of the button and
 * its result.
 */
#include "screens/premium_pass/premium_pass_controller.h"

#include "framework/catalog/database.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "framework/network_time/network_time_manager.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/season_data.h"
#include "progression/catalog/store_data.h"
#include "progression/seasons/season_manager.h"
#include "progression/seasons/season_registry.h"
#include "progression/store/purchase_manager.h"
#include "screens/premium_pass/season_info_controller.h"

namespace quenvald {

void PremiumPassController::Construct(SeasonRegistry& seasonRegistry, const Database& database,
                                      SeasonManager& seasonManager, PurchaseManager& purchaseManager,
                                      EventDispatcher& eventDispatcher, std::string context,
                                      const LocalizationManager& localizer, NetworkTimeManager& networkTimeManager) {
    _seasonRegistry = &seasonRegistry;
    _database = &database;
    _seasonManager = seasonManager;
    _purchaseManager = &purchaseManager;
    _eventDispatcher = &eventDispatcher;
    _networkTimeManager = &networkTimeManager;
    _context = std::move(context);
    // The strip on the season track has no clock and leaves this null.
    if (seasonInfoController) seasonInfoController->Construct(seasonRegistry, localizer);
}

void PremiumPassController::OnInitialized() {
    _seasonManager->OnSeasonComplete.Subscribe(*this, &PremiumPassController::Refresh);
    _seasonRegistry->OnPremiumPassGranted.Subscribe(*this, &PremiumPassController::Refresh);
    _networkTimeManager->OnDateTimeReceived.Subscribe(*this, &PremiumPassController::OnDateTimeReceived);
    buyButton->onClick.Subscribe(*this, &PremiumPassController::Buy);

    // A store that is ready already may not raise OnInitialized again, so the price is then
    // written at once. Otherwise the label keeps its first text until the signal comes.
    if (_purchaseManager->IsReady()) {
        ShowPrice();
    } else {
        _purchaseManager->OnInitialized.Subscribe(*this, &PremiumPassController::ShowPrice);
    }
}

void PremiumPassController::OnRefresh() {
    if (IsOnSale()) {
        Show();
    } else {
        Hide();
    }
}

void PremiumPassController::OnDestroyed() {
    // The subscriptions are made in OnInitialized, so a panel that never got that far has nothing
    // to undo, and its service pointers may still be null.
    if (!Initialized()) return;
    // The season manager is held by a handle and may be gone by now. The others are plain
    // pointers, so those services have to outlive the panel.
    if (_seasonManager) _seasonManager->OnSeasonComplete.UnsubscribeAll(*this);
    _seasonRegistry->OnPremiumPassGranted.UnsubscribeAll(*this);
    _networkTimeManager->OnDateTimeReceived.UnsubscribeAll(*this);
    _purchaseManager->OnInitialized.UnsubscribeAll(*this);
    StopAwaitingPurchase();
}

// During a cooldown the pass for sale is the next season's, so holding the current one doesn't
// hide the offer. With HasPremium true and HasNextPremium false, the answer is false in mid-season
// and true on cooldown.
bool PremiumPassController::IsOnSale() const {
    if (!_seasonRegistry->IsSeasonUnlocked()) return false;
    return _seasonRegistry->GetSeasonInfo().isOnCooldown ? !_seasonRegistry->HasNextPremium()
                                                         : !_seasonRegistry->HasPremium();
}

// Looked up on each call, so it follows the current catalog. The season's config must name a
// product.
const std::string& PremiumPassController::ProductId() const {
    return _database->Current().seasonConfigData.product->productId;
}

// Until the server has told the time, the panel can only guess which season it is.
void PremiumPassController::OnDateTimeReceived(bool success) {
    // After a failure the panel keeps listening for a later answer. The first success ends that,
    // but both outcomes refresh.
    if (success) _networkTimeManager->OnDateTimeReceived.UnsubscribeAll(*this);
    Refresh();
}

void PremiumPassController::ShowPrice() {
    costText->SetText(_purchaseManager->GetProductInfo(ProductId()).localizedPrice);
}

void PremiumPassController::Buy() {
    // By the device's clock alone, the player might pay for a season that is over.
    if (!_networkTimeManager->HasNetworkConnection()) return;

    // First, because a store that is not ready fails inside the call.
    StopAwaitingPurchase();
    // Only the panel whose button was pressed listens, so when several sell the same product, the
    // purchase is reported under the right context.
    _purchaseManager->OnBuyComplete.Subscribe(*this, &PremiumPassController::OnBuyComplete);
    _purchaseManager->OnBuyFail.Subscribe(*this, &PremiumPassController::StopAwaitingPurchase);
    _purchaseManager->Buy(ProductId(), "");
}

void PremiumPassController::OnBuyComplete(const std::string& productId) {
    // The store announces other products through the same signal. Those leave the panel waiting
    // for its own.
    if (productId != ProductId()) return;
    StopAwaitingPurchase();
    // The tier is sent counted from 1, so a reached index of 4 goes out as 5.
    _eventDispatcher->Dispatch(PremiumPassPurchasedEvent{_purchaseManager->DescribePurchase(productId, _context),
                                                         _seasonRegistry->GetSeasonInfo().seasonNumber,
                                                         _seasonRegistry->GetReachedTierIndex() + 1});
    onPurchased.Raise();
    Refresh();
}

// Buy calls this too, so a second press before any result doesn't leave two subscriptions and
// report one purchase twice.
void PremiumPassController::StopAwaitingPurchase() {
    _purchaseManager->OnBuyComplete.UnsubscribeAll(*this);
    _purchaseManager->OnBuyFail.UnsubscribeAll(*this);
}

}  // namespace quenvald
