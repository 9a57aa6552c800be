/*
 * Writes one currency's balance to its counter and redraws it on show and whenever the player
 * registry reports a change. A tap is passed on with the currency, but only while adding more is
 * allowed.
 */
#include "progression/views/currency_info_controller.h"

#include "platform/ui/button.h"
#include "progression/catalog/currency_data.h"
#include "progression/views/short_amount.h"
#include "progression/views/stat_info_controller.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {
namespace {

// The most that the counter has room to write out.
constexpr int LongestBalance = 999'999;

}  // namespace

void CurrencyInfoController::CanAddMore(bool value) {
    plusIcon->SetActive(value);
    _canAddMore = value;
}

void CurrencyInfoController::OnInitialized() {
    _playerRegistry->OnChanged.Subscribe(*this, &CurrencyInfoController::Redraw);
    addMoreButton->onClick.Subscribe(*this, &CurrencyInfoController::OnClick);
}

void CurrencyInfoController::OnDestroyed() {
    _playerRegistry->OnChanged.UnsubscribeAll(*this);
}

void CurrencyInfoController::Redraw() {
    const int balance = _playerRegistry->PlayerProfile().GetCurrency(currencyType->id);
    // The limit itself is still written in full: 999,999 goes through SetText, while 1,000,000
    // becomes "1.00M".
    if (balance > LongestBalance) {
        statInfoController->SetOverrideText(ShortAmount(balance));
    } else {
        statInfoController->SetText(balance);
    }
}

void CurrencyInfoController::OnClick() {
    if (_canAddMore) OnAddMore.Raise(*currencyType);
}

}  // namespace quenvald
