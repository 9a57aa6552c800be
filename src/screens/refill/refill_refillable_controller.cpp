/*
 * Sells the missing units of a refilling currency for another currency. The quote is worked out
 * afresh from the registry on each refresh and again on purchase, so the price shown and the price
 * charged follow one formula. Construct has to run before OnInitialized, which subscribes through
 * the registry pointer, and OnShow has to store the refill before a quote can be taken.
 */
#include "screens/refill/refill_refillable_controller.h"

#include <cmath>

#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progression/views/currency_button.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {

void RefillRefillableController::Construct(PlayerRegistry& playerRegistry, const LocalizationManager& localizer) {
    _playerRegistry = &playerRegistry;
    _localizer = &localizer;
}

void RefillRefillableController::OnInitialized() {
    closeView->onClick.Subscribe(*this, &RefillRefillableController::Hide);
    purchaseButton->OnButtonClicked.Subscribe(*this, &RefillRefillableController::Buy);
    _playerRegistry->OnChanged.Subscribe(*this, &RefillRefillableController::Refresh);
}

void RefillRefillableController::OnShow(const std::any& param) {
    _currentRefill = std::any_cast<RefillableData>(param);
    const CurrencyTypeData& currency = *_currentRefill.currencyType;
    requiredCurrencyImage->sprite = currency.icon;
    instructionText->SetText(
        _localizer->TranslateWithArgs(TextIDs::RefillRefillable, currency.id, convertableCurrencyType->id));
    Refresh();
}

void RefillRefillableController::OnRefresh() {
    // The registry's change signal can arrive while the screen is hidden, when _currentRefill may
    // be stale or not yet set.
    if (!IsShown()) return;
    const std::string& paidIn = convertableCurrencyType->id;
    const int price = CurrentQuote().price;
    purchaseButton->SetCostWithAffordableColor(paidIn, price, _playerRegistry->CanConsume(paidIn, price));
}

RefillRefillableController::Quote RefillRefillableController::CurrentQuote() const {
    const CurrencyTypeData& currency = *_currentRefill.currencyType;
    // Rewards can take a balance past its maximum.
    const int missing = _currentRefill.maxQuantity - _playerRegistry->PlayerProfile().GetCurrency(currency.id);
    // A full or overfull balance gives a zero quote, with which Buy grants nothing.
    if (missing <= 0) return {};
    // Rounds up, so a part of a unit costs a whole one: 7 missing at a conversion of 2 gives 3.5,
    // charged as 4.
    return {missing, TruncateToInt(std::ceil(static_cast<float>(missing) / currency.conversionFromHard))};
}

void RefillRefillableController::Buy() {
    const Quote quote = CurrentQuote();
    const std::string& paidIn = convertableCurrencyType->id;
    if (!_playerRegistry->CanConsume(paidIn, quote.price)) {
        // Only to bring up the offer of hard currency.
        _playerRegistry->TryConsume(paidIn, quote.price);
    } else if (quote.missing > 0) {
        // The quote is a local copy taken before the charge, so a refresh set off by Consume
        // cannot alter the amount granted.
        _playerRegistry->Consume(paidIn, quote.price);
        _playerRegistry->GrantCurrency(_currentRefill.currencyType->id, quote.missing);
        onRefilled.Raise();
    }
    Hide();
}

}  // namespace quenvald
