/*
 * Grants purchases along two paths. A real-money purchase goes out to the store and comes back
 * through the delegate callbacks, which grant the payouts that the store reports; a bundle is
 * charged to the wallet, whose callback runs GrantBundle. Both paths grant first, then dispatch
 * their event and raise OnRewardGranted. Initialize must come before all use of products, because
 * _store is null until then and even a failed purchase asks it for a description. _context carries
 * the origin of a purchase from Buy to the callback that ends it.
 */
#include "progression/store/purchase_manager.h"

#include <stdexcept>
#include <utility>

#include "framework/catalog/database.h"
#include "framework/events/event_dispatcher.h"
#include "framework/localization/localization_manager.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/season_data.h"
#include "progression/catalog/store_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/events/progression_events.h"
#include "progression/rewards/reward_manager.h"
#include "progression/seasons/season_registry.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {
namespace {

constexpr const char* StoreNotReady = "Store Not Ready";

// There is no default label, so compilers can warn when a new payout type is left out. None, and a
// value outside the enum, end in the throw.
ProductPayoutInfoType ToInfoType(ProductPayoutType type) {
    switch (type) {
        case ProductPayoutType::Other:
            return ProductPayoutInfoType::Other;
        case ProductPayoutType::Currency:
            return ProductPayoutInfoType::Currency;
        case ProductPayoutType::Resource:
            return ProductPayoutInfoType::Resource;
        case ProductPayoutType::None:
            break;
    }
    throw std::out_of_range("the store describes a payout without a type");
}

std::vector<ProductPayoutInfo> ToInfos(const std::vector<ProductPayoutDescriptor>& payouts) {
    std::vector<ProductPayoutInfo> infos;
    infos.reserve(payouts.size());
    for (const ProductPayoutDescriptor& payout : payouts) {
        infos.push_back({payout.data, payout.quantity, ToInfoType(payout.type)});
    }
    return infos;
}

}  // namespace

PurchaseManager::PurchaseManager(PlayerRegistry& playerRegistry, const ChapterRegistry& chapterRegistry,
                                 SeasonRegistry& seasonRegistry, const Database& database,
                                 EventDispatcher& eventDispatcher, RewardManager& rewardManager)
    : _playerRegistry(playerRegistry),
      _chapterRegistry(chapterRegistry),
      _seasonRegistry(seasonRegistry),
      _database(database),
      _eventDispatcher(eventDispatcher),
      _rewardManager(rewardManager) {}

void PurchaseManager::Initialize(IStore& store, const LocalizationManager& localizer) {
    std::vector<ProductDescriptor> listings;
    for (const ProductData* product : _database.Current().products) {
        // emplace_back copies the catalog's listing, so the translations below land in the copy
        // and the catalog keeps its untranslated keys. The reference is good only until the next
        // emplace_back.
        ProductDescriptor& listing = listings.emplace_back(product->listing);
        listing.title = localizer.GetTranslation(listing.title);
        listing.description = localizer.GetTranslation(listing.description);
    }
    _store = &store;
    _store->Initialize(std::move(listings));
    _store->RegisterDelegate(*this);
}

void PurchaseManager::OnInitializeSuccess() {
    // Set before the signal, so a listener can already call Buy from its handler.
    _isReady = true;
    OnInitialized.Raise();
}

ProductInfo PurchaseManager::GetProductInfo(const std::string& productId) {
    const ProductDescriptor product = _store->Describe(productId);
    // Converted once for each product and then kept, because the returned ProductInfo holds only a
    // span into this map. A std::map does not move its elements when others are added, so earlier
    // spans stay good; replacing or erasing an entry would leave them dangling. Title and price
    // are asked of the store anew each time.
    if (!_payouts.contains(productId)) _payouts.emplace(productId, ToInfos(product.payouts));
    return {product.productId, product.title, product.description, product.localizedPrice, _payouts.at(productId)};
}

PurchaseEvent PurchaseManager::DescribePurchase(const std::string& productId, const std::string& context) const {
    const ProductDescriptor product = _store->Describe(productId);
    return {{}, productId, product.currency, product.localizedPrice, product.price, context};
}

void PurchaseManager::Buy(const std::string& productId, const std::string& context) {
    // Stored before the readiness check, since the failure event reads it as well. The next call
    // overwrites it, which is why purchases must not overlap.
    _context = context;
    if (!_isReady) {
        OnPurchaseFailure(productId, StoreNotReady);
        return;
    }
    // Dispatched before the store is asked, so that the start precedes the outcome even if the
    // store answers inside Purchase.
    _eventDispatcher.Dispatch(PurchaseStartEvent{DescribePurchase(productId, _context)});
    _store->Purchase(productId);
    OnBuy.Raise(productId);
}

void PurchaseManager::OnPurchaseComplete(const std::string& productId,
                                         const std::vector<ProductPayoutDescriptor>& payouts) {
    const bool isPremiumPass = productId == _database.Current().seasonConfigData.product->productId;
    std::vector<RewardInfo> rewards;
    for (const ProductPayoutDescriptor& payout : payouts) {
        // A payout of type Other does not say what it is, so the product's id decides that it
        // means the pass. The pass is not added to the rewards; the season registry announces it
        // with its own signal. Payouts that match neither branch grant nothing here.
        if (payout.type == ProductPayoutType::Other && isPremiumPass) {
            _seasonRegistry.GrantPremiumPass();
        } else if (payout.type == ProductPayoutType::Currency) {
            // The store's quantity is a double and the wallet counts in whole units, so the
            // fraction is dropped: 99.9 grants 99. The wallet and the rewards list get the same
            // number.
            const int amount = TruncateToInt(payout.quantity);
            _playerRegistry.GrantCurrency(payout.data, amount);
            rewards.push_back({payout.data, amount});
        }
    }
    // Everything is granted by now, so listeners see the new balance. The rewards can be empty, as
    // for a product that pays only the pass, and OnRewardGranted is raised even then.
    OnBuyComplete.Raise(productId);
    _eventDispatcher.Dispatch(PurchaseCompleteEvent{DescribePurchase(productId, _context)});
    OnRewardGranted.Raise(rewards);
}

// Reached from the store and also directly from Buy while the store is not ready.
void PurchaseManager::OnPurchaseFailure(const std::string& productId, const std::string& reason) {
    OnBuyFail.Raise(productId, reason);
    _eventDispatcher.Dispatch(PurchaseFailedEvent{DescribePurchase(productId, _context), reason});
}

void PurchaseManager::Buy(const BuyableBundleData& bundle, bool isFree) {
    // The first cost is the price charged. The list must not be empty, as front() on an empty
    // vector is undefined behaviour.
    const CurrencyInfoData& price = bundle.currencyCosts.front();
    // A free bundle takes the same route at a price of 0, so it ends in GrantBundle and its event
    // like a paid one. The callback keeps a reference to the bundle and can run after this call
    // has returned, when the pop-up resumes the purchase, so the bundle must live on until then
    // and cannot be a temporary.
    _playerRegistry.TryConsume(price.currencyType->id, isFree ? 0 : price.quantity,
                               {*this, [this, &bundle](const CostResult& cost) { GrantBundle(bundle, cost); }});
}

void PurchaseManager::GrantBundle(const BuyableBundleData& bundle, const CostResult& cost) {
    BundleBoughtEvent bought{{}, bundle.id, {}, cost};
    for (const BundlePayoutData& payout : bundle.bundle->payouts) {
        if (payout.bundlePayoutType == BundlePayoutType::Resource) {
            bought.rewards.push_back(GrantResource(payout));
        } else {
            // Every type other than Resource lands here and has its data cast to a loot table, so
            // a new payout type needs a branch of its own.
            GrantLoot(payout, bought.rewards);
        }
    }
    _eventDispatcher.Dispatch(bought);
    OnRewardGranted.Raise(bought.rewards);
}

RewardInfo PurchaseManager::GrantResource(const BundlePayoutData& payout) {
    int amount = payout.quantity;
    // Only the soft currency grows with the player's chapters. The product is truncated: 25 at a
    // multiplier of 1.5 is 37.5 and grants 37. The comparison is by address, so the payout must
    // point at the catalog's own currency object.
    if (payout.data == _database.Current().currencyConfigData.softCurrency) {
        amount = TruncateToInt(static_cast<float>(amount) * _chapterRegistry.FindGoldPackMultiplierFromChapterData());
    }
    return _rewardManager.GrantReward(payout.data, amount);
}

void PurchaseManager::GrantLoot(const BundlePayoutData& payout, std::vector<RewardInfo>& rewards) {
    // The catalog has checked that it is one.
    const auto& table = static_cast<const LootTableData&>(*payout.data);
    // The number of draws is picked once, before the first draw. Zero or less draws nothing.
    for (int draws = Random::Range(payout.minDrop, payout.maxDrop); draws > 0; --draws) {
        const LootData* loot = _rewardManager.Drop(table, /*guaranteed=*/false, /*allowLocked=*/false);
        // A draw can come up empty, as null or as loot without a type. It still uses up its turn,
        // so there can be fewer rewards than draws.
        if (loot && loot->lootType) rewards.push_back(_rewardManager.GrantRewardFromLoot(loot));
    }
}

}  // namespace quenvald
