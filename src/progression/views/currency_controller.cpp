/*
 * Connects the four counters to the bar and passes their presses on as the bar's own two signals.
 * Construct must run before the rest, as it builds the table of flags and counters that UseLayout
 * and OnDestroyed go through.
 */
#include "progression/views/currency_controller.h"

#include "progression/views/currency_info_controller.h"
#include "progression/views/refillable_info_controller.h"

namespace quenvald {

void CurrencyController::Construct(PlayerRegistry& playerRegistry, RefillRegistry& refillRegistry,
                                   const Database& database) {
    for (CurrencyInfoController* counter : {softCurrencyInfo, hardCurrencyInfo}) {
        counter->Construct(playerRegistry);
        counter->OnAddMore.Subscribe(*this, &CurrencyController::RelayAddMore);
    }
    for (RefillableInfoController* counter : {energyRefillableInfo, appleRefillableInfo}) {
        counter->Construct(playerRegistry, refillRegistry, database);
        counter->OnRefillablePressed.Subscribe(*this, &CurrencyController::RelayPress);
    }
    // A flag without a row here, such as Rubies, shows no counter.
    _currencyInfoControllers = {{Layout::Soft, softCurrencyInfo},
                                {Layout::Hard, hardCurrencyInfo},
                                {Layout::Energy, energyRefillableInfo},
                                {Layout::Apples, appleRefillableInfo}};
}

void CurrencyController::UseLayout(Layout layout) {
    if (!Initialized()) return;
    for (const auto& [flag, counter] : _currencyInfoControllers) {
        // Each row's flag is a single bit: HardAndSoft is 2 | 4 = 6, so 6 & 4 shows the soft
        // counter and 6 & 8 = 0 hides the energy. Rows that do not match are hidden, so nothing
        // stays from the previous layout.
        if (static_cast<int>(layout) & static_cast<int>(flag)) {
            counter->Show();
        } else {
            counter->Hide();
        }
    }
}

void CurrencyController::OnShow(const std::any& param) {
    // A param of another type, or an empty one, makes any_cast throw.
    const bool canRedirect = std::any_cast<const Parameters&>(param).CanRedirectToStore;
    softCurrencyInfo->CanAddMore(canRedirect);
    hardCurrencyInfo->CanAddMore(canRedirect);
}

void CurrencyController::OnDestroyed() {
    // These signals are members of the counters, so this comes before the loop that destroys them.
    energyRefillableInfo->OnRefillablePressed.UnsubscribeAll(*this);
    appleRefillableInfo->OnRefillablePressed.UnsubscribeAll(*this);
    for (const auto& [flag, counter] : _currencyInfoControllers) {
        counter->Destroy();
    }
}

}  // namespace quenvald
