#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "platform/sdk/store.h"
#include "progression/rewards/reward_info.h"
#include "progression/store/product_info.h"

namespace quenvald {

class BuyableBundleData;
class ChapterRegistry;
class CostResult;
class Database;
class EventDispatcher;
class LocalizationManager;
class PlayerRegistry;
class RewardManager;
class SeasonRegistry;
struct BundlePayoutData;
struct PurchaseEvent;

// Sells the shop's two kinds of goods, products for real money and bundles for a currency of the game, grants what they
// pay and tells everyone how it went. One real-money purchase runs at a time.
class PurchaseManager final : public IPurchaseDelegate {
public:
    PurchaseManager(PlayerRegistry& playerRegistry, const ChapterRegistry& chapterRegistry,
                    SeasonRegistry& seasonRegistry, const Database& database, EventDispatcher& eventDispatcher,
                    RewardManager& rewardManager);

    // The store is ready, and knows its prices.
    Signal<> OnInitialized;
    // These three are about real money, and carry the product's id; a failure also has its reason.
    Signal<const std::string&> OnBuy;
    Signal<const std::string&> OnBuyComplete;
    Signal<const std::string&, const std::string&> OnBuyFail;
    // After either kind of purchase.
    Signal<const std::vector<RewardInfo>&> OnRewardGranted;

    // Lists the catalog's products with the store, under their translated titles.
    void Initialize(IStore& store, const LocalizationManager& localizer);
    bool IsReady() const { return _isReady; }

    // The context tells analytics where the purchase began. While the store is not ready, it fails inside this call.
    void Buy(const std::string& productId, const std::string& context);
    // A price that the player cannot pay opens the not-enough-currency pop-up, which may resume the purchase.
    void Buy(const BuyableBundleData& bundle, bool isFree);

    ProductInfo GetProductInfo(const std::string& productId);
    // What every purchase event says: the product, its price in the store and the context.
    PurchaseEvent DescribePurchase(const std::string& productId, const std::string& context) const;

private:
    void OnInitializeSuccess() override;
    void OnInitializeFailure() override {}
    void OnPurchaseComplete(const std::string& productId, const std::vector<ProductPayoutDescriptor>& payouts) override;
    void OnPurchaseFailure(const std::string& productId, const std::string& reason) override;

    void GrantBundle(const BuyableBundleData& bundle, const CostResult& cost);
    RewardInfo GrantResource(const BundlePayoutData& payout);
    void GrantLoot(const BundlePayoutData& payout, std::vector<RewardInfo>& rewards);

    PlayerRegistry& _playerRegistry;
    const ChapterRegistry& _chapterRegistry;
    SeasonRegistry& _seasonRegistry;
    const Database& _database;
    EventDispatcher& _eventDispatcher;
    RewardManager& _rewardManager;
    IStore* _store = nullptr;
    std::map<std::string, std::vector<ProductPayoutInfo>> _payouts;
    std::string _context;
    bool _isReady = false;
};

}  // namespace quenvald
