/*
 * Fills the shop's list with two sections of packs, those bought by product id and those priced in
 * game currency, and carries a press on a tile through to the purchase manager. Each section adds
 * its header first and then one instantiated row per catalogue row. The build steps tie tiles to
 * their data in _products and _buyableBundles, so a tile has to be built before it can be drawn. A
 * currency pack goes through a rewarded ad when it has a free turn, and through the confirmation
 * popup otherwise.
 */
#include "framework/ads/game_ads_manager.h"
#include "framework/catalog/database.h"
#include "framework/catalog/template_asset.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "progression/catalog/database_config.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/store/purchase_manager.h"
#include "progression/views/product_view_controller.h"
#include "progression/wallet/player_registry.h"
#include "screens/shop/product_row_controller.h"
#include "screens/shop/purchase_confirmation_controller.h"
#include "screens/shop/shop_controller.h"

namespace quenvald {
namespace {

// Reads the first cost alone, so a bundle needs at least one entry in currencyCosts: front() on an
// empty list is undefined.
std::string PriceText(const BuyableBundleData& bundle) {
    const CurrencyInfoData& price = bundle.currencyCosts.front();
    return Format("<sprite name={0}>{1}", price.currencyType->id, price.quantity);
}

}  // namespace

void ShopController::Update() {
    // Asking is what renews a pack's free turns once their time has come, and the wallet then has the tiles redrawn.
    if (Initialized()) _playerRegistry->HasFreeBundleRewards();
}

// A section with no template gets no header and no entry in _currencyRectDictionary, while its
// rows are still built.
void ShopController::AddHeader(const ShopSectionData& section) {
    if (!section.headerTemplate) return;
    SceneObject& header = Instantiate(section.headerTemplate->Recipe(), &productContainer->Object());
    _currencyRectDictionary[section.currencyTypeData] = &header.Get<RectTransform>();
}

// Templates lie in order of length, so a row of three takes index 2. A length beyond the longest
// template, or zero, which wraps round when one is subtracted, makes at() throw.
const std::vector<ProductViewController*>& ShopController::AddRow(std::size_t length) {
    const SceneObject& row = Instantiate(rowTemplates.at(length - 1), &productContainer->Object());
    return row.Get<ProductRowController>().productViewControllers;
}

void ShopController::BuildHardCurrencySection() {
    AddHeader(hardCurrencySection);
    for (const ProductRowData& row : _storeConfigData->hardPacks) {
        const auto& tiles = AddRow(row.productRow.size());
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const ProductData* product = row.productRow[i];
            tiles[i]->Object().name = product->productId;
            tiles[i]->OnBuy.Subscribe(*this,
                                      [this, product] { _purchaseManager->Buy(product->productId, PurchaseContext); });
            _products[tiles[i]] = product;
        }
    }
    DrawProducts();
}

void ShopController::BuildSoftCurrencySection() {
    AddHeader(softCurrencySection);
    for (const BuyableBundleRowData& row : _storeConfigData->coinPacks) {
        const auto& tiles = AddRow(row.buyableRow.size());
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const BuyableBundleData* bundle = row.buyableRow[i];
            tiles[i]->Object().name = bundle->id;
            tiles[i]->OnBuy.Subscribe(*this, [this, bundle] { BuyBundle(*bundle); });
            _buyableBundles[tiles[i]] = bundle;
        }
    }
}

void ShopController::DrawProducts() {
    for (const auto& [tile, product] : _products) {
        const ProductInfo info = _purchaseManager->GetProductInfo(product->productId);
        tile->SetTitle(info.title);
        tile->SetDescription(info.description);
        tile->SetPrice(info.localizedPrice);
        tile->SetIcon(product->icon);
        tile->SetIsFree(false, 1);
    }
}

// A pack with three free turns per interval and one of them used shows a count of 2 and the word
// for free. Once IsFree says no, the count is 0 and the price returns.
void ShopController::DrawBundle(const BuyableBundleData& bundle, ProductViewController& tile) {
    const bool isFree = IsFree(bundle);
    const int freeCount =
        isFree ? bundle.maxFreePerInterval - _playerRegistry->GetFreeRewardProfile(bundle.id).usedCount : 0;
    tile.SetLocalizedDescription(DescribePayout(bundle));
    tile.SetTitle(bundle.title);
    tile.SetIcon(bundle.icon);
    tile.SetIsFree(isFree, freeCount);
    tile.SetPrice(isFree ? _localizer->GetTranslation(TextIDs::Free) : PriceText(bundle));
}

// Without a timer a bundle is never free, and the registry is not asked.
bool ShopController::IsFree(const BuyableBundleData& bundle) {
    return bundle.useTimer &&
           _playerRegistry->IsFreeReward(bundle.id, bundle.freeDurationInHour, bundle.maxFreePerInterval);
}

std::string ShopController::DescribePayout(const BuyableBundleData& bundle) const {
    const CurrencyTypeData& coins = *_database->Current().currencyConfigData.softCurrency;
    // Cut off as the grant is, so that the tile never promises a coin more than it pays.
    const int payout = TruncateToInt(_chapterRegistry->GetModifiedPayout(*bundle.bundle, coins));
    return _localizer->TranslateWithArgs(bundle.description, payout);
}

// Asks IsFree again at the press, so the choice follows the free turns as they stand then and not
// what the tile last showed.
void ShopController::BuyBundle(const BuyableBundleData& bundle) {
    if (IsFree(bundle)) {
        OfferBundleForAd(bundle);
        return;
    }
    // Nothing is bought here: the purchase waits for the popup's callback, which holds the bundle
    // by reference, so the bundle must outlive the popup.
    _purchaseConfirmationController->Show(PurchaseConfirmationController::Parameters{
        .Title = _localizer->GetTranslation(bundle.title),
        .Icon = bundle.icon,
        .Description = DescribePayout(bundle),
        .PriceText = PriceText(bundle),
        .ConfirmCallback = {*this, [this, &bundle] { _purchaseManager->Buy(bundle, /*isFree=*/false); }},
    });
}

void ShopController::OfferBundleForAd(const BuyableBundleData& bundle) {
    const auto onResult = [this, &bundle](AdResult result) {
        // Any result but Complete leaves the pack ungranted and the free turn unspent.
        if (result != AdResult::Complete) return;
        _purchaseManager->Buy(bundle, /*isFree=*/true);
        _playerRegistry->ConsumeFreeReward(bundle.id);
    };
    _adsManager->ShowRewarded({*this, onResult}, AdContext::ShopFreeBundle);
}

}  // namespace quenvald
