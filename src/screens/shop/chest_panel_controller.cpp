/*
 * Draws one chest's price and free countdown and reports its openings. Construct must come first,
 * as it looks up the chest that the other methods read. OnRefresh redraws the panel and stores
 * whether the free chest is ready; until it is, Update keeps the timer going and checks for the
 * end. A free opening goes from the tap, by way of an ad if the chest asks for one, to OnOpen.
 */
#include "screens/shop/chest_panel_controller.h"

#include "framework/ads/ad_button.h"
#include "framework/ads/game_ads_manager.h"
#include "framework/catalog/database.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/utilities/color_constants.h"
#include "framework/utilities/time_utils.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/store_data.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {
namespace {

constexpr char KeyPriceFormat[] = "<sprite name={0}>{1}/{2}";
constexpr char HardPriceFormat[] = "<sprite name={0}>{1}";
constexpr char DaysFormat[] = "{0:%d}D {0:%h}H {0:%m}M {0:%s}S";
constexpr char HoursFormat[] = "{0:%h}H {0:%m}M {0:%s}S";

}  // namespace

bool HasKeysFor(const ChestData& chest, const PlayerRegistry& wallet) {
    const CurrencyInfoData& cost = chest.cost;
    // A balance equal to the cost is enough. A chest without a key currency gives false, whatever
    // the wallet holds.
    return cost.currencyType && wallet.PlayerProfile().GetCurrency(cost.currencyType->id) >= cost.quantity;
}

void ChestPanelController::Construct(PlayerRegistry& playerRegistry, const Database& database,
                                     GameAdsManager& adsManager, const LocalizationManager& localizer) {
    _playerRegistry = &playerRegistry;
    _adsManager = &adsManager;
    _localizer = &localizer;
    _chestData = database.Current().storeConfigData.GetChestByType(chestTypeData);
    // The first countdown starts here.
    playerRegistry.GetOrCreateChestProfile(*_chestData);
}

void ChestPanelController::Update() {
    // Once a refresh has set _canBeCollected the panel stops polling, so the signal below is not
    // raised again on every frame.
    if (!IsShown() || !_chestData->useTimer || _canBeCollected) return;
    if (_playerRegistry->IsFreeChestReadyToCollect(*_chestData)) {
        Refresh();
        OnFreeChestReady.Raise();
    } else {
        DrawCountdown();
    }
}

void ChestPanelController::OnInitialized() {
    openButton->onClick.Subscribe(*this, [this] { OnOpen.Raise(*_chestData, false); });
    freeChestButton->OnClick.Subscribe(*this, &ChestPanelController::OnFreeChestTapped);
}

void ChestPanelController::OnRefresh() {
    DrawPrice();

    _canBeCollected = _playerRegistry->IsFreeChestReadyToCollect(*_chestData);
    freeChestButton->Object().SetActive(_canBeCollected);
    freeChestButton->SetCount(1);

    const bool isCountingDown = _chestData->useTimer && !_canBeCollected;
    timerText->Object().SetActive(isCountingDown);
    if (isCountingDown) DrawCountdown();
}

void ChestPanelController::DrawPrice() {
    const bool hasKeys = HasKeysFor(*_chestData, *_playerRegistry);
    // With too few keys the whole price switches to hard currency; the two are not mixed. At a
    // cost of 3 keys, a player with 1 sees the hard cost, and one with 3 sees 3/3.
    const CurrencyInfoData& price = hasKeys ? _chestData->cost : _chestData->hardCost;
    const std::string& currencyId = price.currencyType->id;

    const int balance = _playerRegistry->PlayerProfile().GetCurrency(currencyId);
    const std::string text = hasKeys ? Format(KeyPriceFormat, currencyId, balance, price.quantity)
                                     : Format(HardPriceFormat, currencyId, price.quantity);
    const bool canAfford = _playerRegistry->CanConsume(currencyId, price.quantity);
    quantityText->SetText(ColorConstants::AddColorToText(
        text, canAfford ? ColorConstants::TrueWhiteText : ColorConstants::CannotAffordRedText));
}

void ChestPanelController::DrawCountdown() {
    const std::string& started = _playerRegistry->GetOrCreateChestProfile(*_chestData).lastTimestamp;
    // Worked out anew from the stored start rather than counted down, so time with the panel
    // hidden counts too: 24 hours less 5 elapsed leaves 19.
    const TimeSpan remaining = TimeSpan::FromHours(_chestData->freeDurationInHour) - TimeUtils::GetElapsedTime(started);
    if (!_countdown.Tick(remaining)) return;

    const std::string time = Format(remaining.Days() > 0 ? DaysFormat : HoursFormat, remaining);
    timerText->SetText(_localizer->TranslateWithArgs(TextIDs::FreeIn, time));
}

void ChestPanelController::OnFreeChestTapped() {
    if (!_chestData->adsWhenFree) {
        OpenFreeChest();
        return;
    }
    const auto onResult = [this](AdResult result) {
        // An ad that ends in any other way leaves the chest unopened and its timer as it was.
        if (result == AdResult::Complete) OpenFreeChest();
    };
    _adsManager->ShowRewarded({*this, onResult}, AdContext::ShopFreeChest);
}

void ChestPanelController::OpenFreeChest() {
    // The timer is restarted before the shop hears of the opening, so the refresh that follows the
    // grant draws the new countdown.
    _playerRegistry->StartChestTimer(*_chestData);
    OnOpen.Raise(*_chestData, true);
}

}  // namespace quenvald
