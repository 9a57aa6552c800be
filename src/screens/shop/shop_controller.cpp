/*
 * Runs the shop's chests and ties its sections together. Construct stores the services and passes
 * them on to the panels and the premium pass, so it has to run before the shop is initialised or
 * shown. An opening goes from a panel's OnOpen to OpenChest, which charges unless the chest is
 * free, and on to GrantChest, which rolls, grants and announces the rewards. A change in the
 * wallet leads back to Refresh, which redraws the panels, the bundles and the lock.
 */
#include "screens/shop/shop_controller.h"

#include "framework/catalog/database.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/widgets/locked_overlay_controller.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/unlock_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/events/progression_events.h"
#include "progression/rewards/reward_manager.h"
#include "progression/store/purchase_manager.h"
#include "progression/wallet/player_registry.h"
#include "screens/premium_pass/premium_pass_controller.h"
#include "screens/shop/chest_panel_controller.h"
#include "screens/shop/purchase_confirmation_controller.h"

namespace quenvald {

void ShopController::Construct(PlayerRegistry& playerRegistry, const ChapterRegistry& chapterRegistry,
                               SeasonRegistry& seasonRegistry, const Database& database, RewardManager& rewardManager,
                               EventDispatcher& eventDispatcher, PurchaseManager& purchaseManager,
                               GameAdsManager& adsManager, SeasonManager& seasonManager,
                               PurchaseConfirmationController& purchaseConfirmationController,
                               const LocalizationManager& localizer, NetworkTimeManager& networkTimeManager) {
    _playerRegistry = &playerRegistry;
    _chapterRegistry = &chapterRegistry;
    _database = &database;
    _rewardManager = &rewardManager;
    _eventDispatcher = &eventDispatcher;
    _purchaseManager = &purchaseManager;
    _localizer = &localizer;
    _adsManager = &adsManager;
    _storeConfigData = &database.Current().storeConfigData;
    _purchaseConfirmationController = &purchaseConfirmationController;

    purchaseConfirmationController.Hide();
    for (ChestPanelController* panel : chestPanels) {
        panel->Construct(playerRegistry, database, adsManager, localizer);
    }
    premiumPassController->Construct(seasonRegistry, database, seasonManager, purchaseManager, eventDispatcher,
                                     PurchaseContext, localizer, networkTimeManager);
}

void ShopController::ScrollToCurrencySection(const CurrencyTypeData& currency) {
    // The key is an address, so this needs the very object the section was entered under, not an
    // equal copy.
    RectTransform* const* header = _currencyRectDictionary.Find(&currency);
    if (!header) return;
    // Brings the header's position up to date first, in case the content has changed since the
    // last layout.
    LayOutNow(scrollRect->Content());
    scrollRect->ScrollTo(**header, Anchor::Top);
}

void ShopController::OnInitialized() {
    for (ChestPanelController* panel : chestPanels) {
        panel->OnOpen.Subscribe(*this, &ShopController::OpenChest);
        panel->OnFreeChestReady.Subscribe(*this, [this] { OnFreeChestReady.Raise(); });
    }
    // Subscribes only while the manager is still starting; DrawProducts then runs when it reports
    // that it is ready.
    if (!_purchaseManager->IsReady()) _purchaseManager->OnInitialized.Subscribe(*this, &ShopController::DrawProducts);

    BuildHardCurrencySection();
    BuildSoftCurrencySection();
    // Comes after the sections are built, so that a refresh from the wallet finds their tiles in
    // place.
    _playerRegistry->OnChanged.Subscribe(*this, &ShopController::Refresh);
}

void ShopController::OnShow(const std::any& /*param*/) {
    premiumPassController->Show();
    for (ChestPanelController* panel : chestPanels) {
        panel->Show();
    }
    Refresh();
}

void ShopController::OnFocus() {
    _eventDispatcher->Dispatch(MenuOpenedEvent{{}, "ui_store_opened"});
}

void ShopController::OnRefresh() {
    for (ChestPanelController* panel : chestPanels) {
        panel->Refresh();
    }
    for (const auto& [tile, bundle] : _buyableBundles) {
        DrawBundle(*bundle, *tile);
    }
    RefreshLock();
}

void ShopController::OnDestroyed() {
    // The manager and the registry hold callbacks into this object, which must not outlast it.
    _purchaseManager->OnInitialized.UnsubscribeAll(*this);
    _playerRegistry->OnChanged.UnsubscribeAll(*this);
    premiumPassController->Destroy();
}

void ShopController::RefreshLock() {
    const ChapterData* chapter = _database->Current().unlockData.chestUnlockRequirement.unlockedAfterChapter;
    // With no chapter set in the catalog the shop is open from the start.
    const bool isLocked = chapter && !_chapterRegistry->IsChapterComplete(*chapter);
    lockedOverlayController->Object().SetActive(isLocked);
    if (!isLocked) return;
    // Indices start at 0, so the chapter at index 4 is shown as 5.
    const int number = _chapterRegistry->GetChapterIndex(*chapter) + 1;
    lockedOverlayController->SetText(_localizer->TranslateWithArgs(TextIDs::CompleteTowerForShop, number));
}

void ShopController::OpenChest(const ChestData& chest, bool isFree) {
    if (isFree) {
        GrantChest(chest, true, {});
        return;
    }
    // The same choice as in the panel's DrawPrice, made again from the wallet at this moment. Both
    // must go by HasKeysFor, or the player would be charged another price than the one shown.
    const CurrencyInfoData& price = HasKeysFor(chest, *_playerRegistry) ? chest.cost : chest.hardCost;
    // The grant waits for the callback, which holds the chest by reference, so the chest has to
    // live until then.
    _playerRegistry->TryConsume(price.currencyType->id, price.quantity,
                                {*this, [this, &chest](const CostResult& cost) { GrantChest(chest, false, cost); }});
}

void ShopController::GrantChest(const ChestData& chest, bool isFree, const CostResult& cost) {
    // Rolled once and kept in the event, so that what is granted, dispatched and shown is the
    // same. A second roll could give other rewards.
    const ChestOpenedEvent opened{
        {}, &chest, _rewardManager->RollBundle(*chest.bundleData, /*keepLockedResources=*/true), isFree, cost};
    _rewardManager->GrantAllRewards(opened.rewardInfo);
    _eventDispatcher->Dispatch(opened);
    OnChestOpened.Raise(chest, opened.rewardInfo);
    Refresh();
}

}  // namespace quenvald
