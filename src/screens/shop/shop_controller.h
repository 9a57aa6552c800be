#pragma once

#include <vector>

#include "framework/views/ui_view_controller.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/world.h"
#include "progression/catalog/store_data.h"
#include "progression/rewards/reward_info.h"

namespace quenvald {

class ChapterRegistry;
class ChestPanelController;
class CostResult;
class Database;
class EventDispatcher;
class GameAdsManager;
class LocalizationManager;
class LockedOverlayController;
class NetworkTimeManager;
class PlayerRegistry;
class PremiumPassController;
class ProductViewController;
class PurchaseConfirmationController;
class PurchaseManager;
class RectTransform;
class RewardManager;
class ScrollView;
class SeasonManager;
class SeasonRegistry;

// The shop: chests, the premium pass, packs of hard currency for real money and packs of coins for hard currency. It
// charges for a chest and grants what is in it; every other purchase it only hands to the purchase manager. The chests
// are in shop_controller.cpp, and the rows of packs in shop_controller_offers.cpp.
class ShopController final : public UIViewController {
public:
    static constexpr char PurchaseContext[] = "Shop";

    // The rewards are granted already.
    Signal<const ChestData&, const std::vector<RewardInfo>&> OnChestOpened;
    // A countdown has run out, which changes nothing in the wallet.
    Signal<> OnFreeChestReady;

    std::vector<ChestPanelController*> chestPanels;
    LockedOverlayController* lockedOverlayController = nullptr;
    ShopSectionData softCurrencySection;
    ShopSectionData hardCurrencySection;
    RectTransform* productContainer = nullptr;
    // Each makes a ProductRowController: the first with one tile, the second with two, and so on.
    std::vector<Template> rowTemplates;
    ScrollView* scrollRect = nullptr;
    PremiumPassController* premiumPassController = nullptr;

    void Construct(PlayerRegistry& playerRegistry, const ChapterRegistry& chapterRegistry,
                   SeasonRegistry& seasonRegistry, const Database& database, RewardManager& rewardManager,
                   EventDispatcher& eventDispatcher, PurchaseManager& purchaseManager, GameAdsManager& adsManager,
                   SeasonManager& seasonManager, PurchaseConfirmationController& purchaseConfirmationController,
                   const LocalizationManager& localizer, NetworkTimeManager& networkTimeManager);

    // Does nothing for a currency that has no section.
    void ScrollToCurrencySection(const CurrencyTypeData& currency);

    void Update() override;

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnFocus() override;
    void OnRefresh() override;
    void OnDestroyed() override;

    // Chests
    void RefreshLock();
    void OpenChest(const ChestData& chest, bool isFree);
    void GrantChest(const ChestData& chest, bool isFree, const CostResult& cost);

    // Offers
    void AddHeader(const ShopSectionData& section);
    const std::vector<ProductViewController*>& AddRow(std::size_t length);
    void BuildHardCurrencySection();
    void BuildSoftCurrencySection();
    void DrawProducts();
    void DrawBundle(const BuyableBundleData& bundle, ProductViewController& tile);
    bool IsFree(const BuyableBundleData& bundle);
    std::string DescribePayout(const BuyableBundleData& bundle) const;
    void BuyBundle(const BuyableBundleData& bundle);
    void OfferBundleForAd(const BuyableBundleData& bundle);

    PlayerRegistry* _playerRegistry = nullptr;
    const ChapterRegistry* _chapterRegistry = nullptr;
    const Database* _database = nullptr;
    RewardManager* _rewardManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    PurchaseManager* _purchaseManager = nullptr;
    const LocalizationManager* _localizer = nullptr;
    GameAdsManager* _adsManager = nullptr;
    const StoreConfigData* _storeConfigData = nullptr;
    PurchaseConfirmationController* _purchaseConfirmationController = nullptr;

    OrderedMap<ProductViewController*, const ProductData*> _products;
    OrderedMap<ProductViewController*, const BuyableBundleData*> _buyableBundles;
    OrderedMap<const CurrencyTypeData*, RectTransform*> _currencyRectDictionary;
};

}  // namespace quenvald
