/*
 * Shows a refilling currency's balance against its maximum, together with a countdown. A change in
 * the player or refill registry redraws both, while Update touches only the countdown. Construct
 * has to come before initialization, which looks up the profile and the refill data by currency id
 * and keeps pointers to them.
 */
#include "progression/views/refillable_info_controller.h"

#include "framework/catalog/database.h"
#include "framework/utilities/time_utils.h"
#include "platform/core/math.h"
#include "platform/ui/button.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/refills/refill_registry.h"
#include "progression/views/short_amount.h"
#include "progression/views/stat_info_controller.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {
namespace {

constexpr char RefillableLabel[] = "{0:0}/{1:0}";
// The most that the counter has room to write beside the maximum.
constexpr int LongestRefillBalance = 9'999;

}  // namespace

void RefillableInfoController::Construct(PlayerRegistry& playerRegistry, RefillRegistry& refillRegistry,
                                         const Database& database) {
    _playerRegistry = &playerRegistry;
    _refillRegistry = &refillRegistry;
    _database = &database;
}

void RefillableInfoController::Update() {
    // Until OnInitialized has run, _refillable is null, and DrawCountdown dereferences it.
    if (Initialized()) DrawCountdown();
}

void RefillableInfoController::OnInitialized() {
    _refillable = &_playerRegistry->PlayerProfile().GetRefillable(currencyType->id);
    _refillableData = _database->Current().currencyConfigData.GetRefillable(currencyType->id);
    _playerRegistry->OnChanged.Subscribe(*this, &RefillableInfoController::Redraw);
    _refillRegistry->OnChanged.Subscribe(*this, &RefillableInfoController::Redraw);
    containerButton->onClick.Subscribe(*this, &RefillableInfoController::OnPress);
}

void RefillableInfoController::OnDestroyed() {
    _playerRegistry->OnChanged.UnsubscribeAll(*this);
    _refillRegistry->OnChanged.UnsubscribeAll(*this);
    containerButton->onClick.Clear();
}

void RefillableInfoController::Redraw() {
    const int balance = _playerRegistry->PlayerProfile().GetCurrency(currencyType->id);
    // With a maximum of 20, a balance of 9,999 still reads "9999/20", while 10,000 becomes "10.0K"
    // without the maximum.
    statInfo->SetOverrideText(balance > LongestRefillBalance
                                  ? ShortAmount(balance)
                                  : Format(RefillableLabel, balance, _refillableData->maxQuantity));
    DrawCountdown();
}

void RefillableInfoController::DrawCountdown() {
    const bool refilling = _refillRegistry->IsRefilling(*_refillable);
    timerText->Object().SetActive(refilling);
    if (!refilling) return;

    const TimeSpan remaining = _refillRegistry->GetRemainingTime(*_refillable);
    const int seconds = TruncateToInt(remaining.TotalSeconds());
    // Runs on each update but writes the text only when the whole second changes: 61.9 and then
    // 61.2 both count as 61, so the second one returns here. The optional starts empty and equals
    // no number, so the first draw always writes.
    if (std::exchange(_totalSeconds, seconds) == seconds) return;
    // The counter shows no days, which only a clock that was set back could give it.
    timerText->SetText(TimeUtils::GetTimeString(remaining - TimeSpan::FromDays(std::max(remaining.Days(), 0))));
}

}  // namespace quenvald
