#pragma once

#include <string>

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class Button;
class Database;
class EventDispatcher;
class Label;
class LocalizationManager;
class NetworkTimeManager;
class PurchaseManager;
class SeasonInfoController;
class SeasonManager;
class SeasonRegistry;

// Sells the season's premium pass. Once its owner has shown it, it shows and hides itself: it is there only while the
// pass that it would sell is not yet held. Several screens have one, and the context tells analytics which it was.
class PremiumPassController final : public UIViewController {
public:
    // For the layout's sound.
    Signal<> onPurchased;

    Button* buyButton = nullptr;
    Label* costText = nullptr;
    // May be null.
    SeasonInfoController* seasonInfoController = nullptr;

    void Construct(SeasonRegistry& seasonRegistry, const Database& database, SeasonManager& seasonManager,
                   PurchaseManager& purchaseManager, EventDispatcher& eventDispatcher, std::string context,
                   const LocalizationManager& localizer, NetworkTimeManager& networkTimeManager);

private:
    void OnInitialized() override;
    void OnShow(const std::any& /*param*/) override { Refresh(); }
    void OnRefresh() override;
    void OnDestroyed() override;

    bool IsOnSale() const;
    const std::string& ProductId() const;
    void OnDateTimeReceived(bool success);
    void ShowPrice();
    void Buy();
    void OnBuyComplete(const std::string& productId);
    void StopAwaitingPurchase();

    SeasonRegistry* _seasonRegistry = nullptr;
    const Database* _database = nullptr;
    Handle<SeasonManager> _seasonManager;
    PurchaseManager* _purchaseManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    NetworkTimeManager* _networkTimeManager = nullptr;
    std::string _context;
};

}  // namespace quenvald
