/*
 * Keeps the refillable currencies topped up while the component runs. Initialize, which needs
 * Construct first, subscribes to wallet changes, starts the clocks that should run and then
 * catches up on overdue steps; regaining focus catches up the same way. Update handles steps that
 * fall due in between. Balances and timestamps are changed through the RefillRegistry.
 */
#include "progression/refills/refill_manager.h"

#include "framework/catalog/database.h"
#include "framework/utilities/time_utils.h"
#include "platform/core/math.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/refills/refill_registry.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {

void RefillManager::Construct(PlayerRegistry& playerRegistry, RefillRegistry& refillRegistry,
                              const Database& database) {
    _playerRegistry = &playerRegistry;
    _refillRegistry = &refillRegistry;
    _database = &database;
}

void RefillManager::Initialize() {
    // Set before the Refresh below, which returns at once while this is false.
    _isInitialized = true;
    _playerRegistry->OnCurrencyChanged.Subscribe(*this, &RefillManager::OnCurrencyChanged);
    // Nobody starts a clock for a payment made outside the menu, or for a save that has lost its time. With an empty
    // balance there would be no next payment to do it either.
    for (const RefillableData& rule : Rules()) {
        StartClockIfShort(rule);
    }
    Refresh();
}

void RefillManager::Refresh() {
    if (!_isInitialized) return;
    for (const RefillableData& rule : Rules()) {
        ApplyDueSteps(rule);
    }
}

void RefillManager::Update() {
    if (!_isInitialized) return;
    for (const RefillableData& rule : Rules()) {
        IRefillableProfile& clock = _refillRegistry->PlayerProfile().GetRefillable(rule.currencyType->id);
        // A stopped clock also reports zero remaining time, so IsRefilling tells it from a due
        // one. Each call applies at most one step per clock.
        if (_refillRegistry->IsRefilling(clock) && _refillRegistry->GetRemainingTime(clock) <= TimeSpan{}) {
            _refillRegistry->Refill(clock, 1);
        }
    }
}

void RefillManager::FocusChanged(bool focused) {
    if (focused) Refresh();
}

void RefillManager::ApplyDueSteps(const RefillableData& rule) {
    IRefillableProfile& clock = _refillRegistry->PlayerProfile().GetRefillable(rule.currencyType->id);
    if (!_refillRegistry->IsRefilling(clock)) return;
    const double steps = TimeUtils::GetElapsedTime(clock.lastRefillTimestamp).TotalMinutes() / rule.refillInterval;
    // Whole steps only: 25 minutes at an interval of 10 give 2.5, so 2 are applied and Refill
    // leaves the other 5 minutes on the clock.
    if (steps > 1) _refillRegistry->Refill(clock, TruncateToInt(steps));
}

void RefillManager::StartClockIfShort(const RefillableData& rule) {
    IPlayerProfile& player = _refillRegistry->PlayerProfile();
    IRefillableProfile& clock = player.GetRefillable(rule.currencyType->id);
    // A clock that already runs is left alone, so spending again does not throw away the time it
    // has gathered.
    if (clock.lastRefillTimestamp.empty() && player.GetCurrency(clock.id) < rule.maxQuantity) {
        _refillRegistry->RefreshTimestampNow(clock);
    }
}

void RefillManager::OnCurrencyChanged(const std::string& currencyId) {
    // Currencies without a refill rule are ignored.
    if (const RefillableData* rule = _database->Current().currencyConfigData.GetRefillable(currencyId)) {
        StartClockIfShort(*rule);
    }
}

const std::vector<RefillableData>& RefillManager::Rules() const {
    return _database->Current().currencyConfigData.refillables;
}

}  // namespace quenvald
