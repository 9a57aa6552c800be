/*
 * Works out whether a currency's clock runs, how long until its next step and what a step adds,
 * and writes balance and timestamp straight to the profile. The rules are read from the current
 * catalog on each call. Refill and RefreshTimestampNow raise OnChanged last, so listeners see the
 * new state.
 */
#include "progression/refills/refill_registry.h"

#include <algorithm>

#include "framework/catalog/database.h"
#include "framework/utilities/time_utils.h"
#include "platform/core/math.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"

namespace quenvald {

const CurrencyConfigData& RefillRegistry::CurrencyConfigData() const {
    return _database.Current().currencyConfigData;
}

bool RefillRegistry::IsRefilling(const IRefillableProfile& clock) const {
    const RefillableData* rule = CurrencyConfigData().GetRefillable(clock.id);
    return rule && !clock.lastRefillTimestamp.empty() && _playerProfile.GetCurrency(clock.id) < rule->maxQuantity;
}

bool RefillRegistry::IsRefilling() const {
    return std::ranges::any_of(_playerProfile.Refillables(), [this](const auto& clock) { return IsRefilling(clock); });
}

TimeSpan RefillRegistry::GetRemainingTime(const IRefillableProfile& clock) const {
    if (!IsRefilling(clock)) return {};
    // IsRefilling has already found the rule, so it is not null here. With an interval of 10
    // minutes and 25 elapsed, the result is -15.
    const RefillableData& rule = *CurrencyConfigData().GetRefillable(clock.id);
    return TimeSpan::FromMinutes(rule.refillInterval) - TimeUtils::GetElapsedTime(clock.lastRefillTimestamp);
}

void RefillRegistry::Refill(IRefillableProfile& clock, int cycles) {
    if (!IsRefilling(clock)) return;
    const RefillableData& rule = *CurrencyConfigData().GetRefillable(clock.id);
    const int gain = SaturatingMultiply(cycles, rule.refillValue);
    // Overshoot is cut off: 28 plus a gain of 5 with a maximum of 30 gives 30, and the clock then
    // stops below.
    const int balance = std::min(SaturatingAdd(_playerProfile.GetCurrency(clock.id), gain), rule.maxQuantity);
    _playerProfile.SetCurrency(clock.id, balance);

    if (balance < rule.maxQuantity) {
        // Counted from the last step and not from now, so that the time spent towards the next one carries over.
        const DateTime lastStep = TimeUtils::GetDateFromFormattedTimestamp(clock.lastRefillTimestamp);
        // With the last step at 12:00, an interval of 10 and 2 cycles, the clock moves to 12:20,
        // so at 12:25 five minutes already count.
        const TimeSpan used = TimeSpan::FromMinutes(double{rule.refillInterval} * cycles);
        clock.lastRefillTimestamp = TimeUtils::GetFormattedTimestamp(lastStep + used);
    } else {
        clock.lastRefillTimestamp.clear();
    }
    OnChanged.Raise();
}

void RefillRegistry::RefreshTimestampNow(IRefillableProfile& clock) {
    clock.lastRefillTimestamp = TimeUtils::GetFormattedNow();
    OnChanged.Raise();
}

}  // namespace quenvald
