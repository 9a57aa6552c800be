/*
 * Takes prices out of the player's balances, by one of two routes. A single affordable cost runs
 * its callback first and is removed afterwards, held in _due meanwhile. Everything else becomes a
 * PaymentRequest, which PayOrAsk either pays at once or raises as a shortfall; AgreeToExchange
 * then moves it from one shortfall to the next until Pay can take the lot. Both routes and
 * AgreeToExchange begin with SettlePayment, so that they judge balances from which a pending price
 * is already gone.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/catalog/database.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/wallet/player_registry.h"

namespace quenvald {

bool PlayerRegistry::CanConsume(std::string_view currencyId, int quantity) const {
    return _playerProfile.CanConsume(currencyId, quantity);
}

// A rate is enough here: the hard currency balance is not looked at.
bool PlayerRegistry::CanConsumeOrConvert(std::string_view currencyId, int quantity) const {
    return CanConsume(currencyId, quantity) || GetExchangeRate(currencyId) > 0;
}

void PlayerRegistry::Consume(std::string currencyId, int quantity) {
    if (!CanConsume(currencyId, quantity)) Log::Error("Someone tried to spend currency that we don't have!");
    _playerProfile.RemoveCurrency(currencyId, quantity);
    OnChanged.Raise();
    AnnounceSpending({std::move(currencyId), quantity});
}

void PlayerRegistry::AnnounceSpending(const CostInfo& cost) {
    OnCurrencyChanged.Raise(cost.currencyId);
    OnCurrencyConsumed.Raise({cost.currencyId, cost.quantity});
}

void PlayerRegistry::TryConsume(std::string currencyId, int quantity, PaymentCallback success, Delegate<> failure,
                                CostResult* result) {
    // A payment made from another's success callback must not spend the same money again.
    SettlePayment();
    const CostInfo cost{std::move(currencyId), quantity};
    // On this route a caller's result is left alone, since Pay writes to costResult, and success
    // runs after the money is removed.
    if (!CanConsume(cost.currencyId, quantity)) {
        PayOrAsk(MakeRequest({cost}, std::move(success), std::move(failure)));
        return;
    }

    if (!result) {
        costResult.Clear();
        result = &costResult;
    }
    result->Add(cost);
    // Must be set before the callback, so that a save or another payment inside it can settle this
    // price. With a balance of 100 and a price of 30, a nested payment of 80 first brings the
    // balance to 70 and so falls short by 10.
    _due = cost;
    success(*result);
    // Does nothing if the callback has already led to a settlement.
    SettlePayment();
}

void PlayerRegistry::SettlePayment() {
    // _due is emptied before Consume raises its signals, so a listener that settles again finds
    // nothing and the price is taken once.
    if (const std::optional<CostInfo> due = std::exchange(_due, std::nullopt)) Consume(due->currencyId, due->quantity);
}

void PlayerRegistry::TryConsume(const std::vector<CostInfo>& costs, PaymentCallback success, Delegate<> failure) {
    PayOrAsk(MakeRequest(costs, std::move(success), std::move(failure)));
}

PaymentRequest PlayerRegistry::MakeRequest(const std::vector<CostInfo>& costs, PaymentCallback success,
                                           Delegate<> failure) {
    PaymentRequest request;
    for (const CostInfo& cost : costs) {
        // Costs in the same currency are merged, or each could pass alone while their sum does
        // not: 60 and 70 against a balance of 100 become 130, which is 30 short.
        const auto same = std::ranges::find(request._costs, cost.currencyId, &CostInfo::currencyId);
        if (same == request._costs.end()) {
            request._costs.push_back(cost);
        } else {
            same->quantity = SaturatingAdd(same->quantity, cost.quantity);
        }
    }
    request._agreed.resize(request._costs.size());
    // Read before the move below, which may leave success empty.
    request._hasPayer = static_cast<bool>(success);
    request._onSuccess = std::move(success);
    request._onFailure = std::move(failure);
    return request;
}

void PlayerRegistry::PayOrAsk(PaymentRequest request) {
    SettlePayment();
    if (TurnToNextShortfall(request)) {
        OnNotEnoughCurrency.Raise(request);
    } else {
        Pay(std::move(request));
    }
}

// Scans from the first cost each time, so one that was covered earlier but no longer is gets found
// too. When it returns false, _turn and _needed keep their values.
bool PlayerRegistry::TurnToNextShortfall(PaymentRequest& request) const {
    for (std::size_t i = 0; i < request._costs.size(); ++i) {
        const CostInfo& cost = request._costs[i];
        if (request._agreed[i] || CanConsume(cost.currencyId, cost.quantity)) continue;
        request._turn = i;
        request._needed = {cost.currencyId, cost.quantity};
        return true;
    }
    return false;
}

bool PlayerRegistry::AgreeToExchange(PaymentRequest& request) {
    SettlePayment();
    const bool payerHasDied = request._hasPayer && !request._onSuccess;
    // A request that has been paid has no costs left, so agreeing to it again ends here and takes
    // no money.
    if (request._costs.empty() || payerHasDied) return true;

    if (!CanAffordExchange(request)) {
        // Enough for the whole price, so that one visit to the store is all it takes.
        request._needed = {HardCurrencyId(), GetHardCurrencyNeeded(request, request._costs.size())};
        return false;
    }
    // Without a rate, as for the hard currency itself, the flag stays false, and the scan below
    // stops at this cost again unless the balance now covers it.
    request._agreed[request._turn] = GetExchangeRate(request._costs[request._turn].currencyId) > 0;
    if (TurnToNextShortfall(request)) return false;

    // Only Needed() is left for the pop-up to read. The costs and callbacks move out before Pay
    // raises its first signal.
    PaymentRequest spent;
    spent._needed = request._needed;
    Pay(std::exchange(request, std::move(spent)));
    return true;
}

void PlayerRegistry::Pay(PaymentRequest request) {
    // An exchange takes the hard currency, and all there is of the currency that falls short.
    CostResult paid;
    bool hasExchange = false;
    // The whole bill is worked out before any balance changes, as each exchange cost depends on
    // the balance. For 100 of a currency with 70 in hand and a rate of 0.5, it lists 60 hard
    // currency and then the 70.
    for (const CostInfo& cost : request._costs) {
        const int balance = _playerProfile.GetCurrency(cost.currencyId);
        if (balance < cost.quantity) {
            paid.Add(HardCurrencyId(), GetExchangeCost(cost.currencyId, cost.quantity));
            hasExchange = true;
        }
        paid.Add(cost.currencyId, std::min(cost.quantity, balance));
    }

    for (const CostInfo& cost : paid.CostInfos()) {
        _playerProfile.RemoveCurrency(cost.currencyId, cost.quantity);
        // An exchange raises OnChanged at each removal, before delivery. Without one, it is raised
        // at the end, after the delivery and the payer's callback.
        if (hasExchange) OnChanged.Raise();
        AnnounceSpending(cost);
    }
    costResult = std::move(paid);
    request._deliver();
    request._onSuccess(costResult);
    if (!hasExchange) OnChanged.Raise();
}

int PlayerRegistry::GetShortfall(const PaymentRequest& request) const {
    return GetShortfall(request.Needed().currencyId, request.Needed().quantity);
}

int PlayerRegistry::GetShortfall(std::string_view currencyId, int quantity) const {
    // Never negative: a balance above the quantity gives 0.
    return std::max(SaturatingSubtract(quantity, _playerProfile.GetCurrency(currencyId)), 0);
}

int PlayerRegistry::GetExchangeCost(const PaymentRequest& request) const {
    return GetExchangeCost(request.Needed().currencyId, request.Needed().quantity);
}

// The shortfall is divided by the rate and rounded up, so 5 short at a rate of 2 costs 3. Both a
// covered quantity and a currency without a rate give 0.
int PlayerRegistry::GetExchangeCost(std::string_view currencyId, int quantity) const {
    const float rate = GetExchangeRate(currencyId);
    // In single precision, like the rate: a double would round 1 / 0.02f up to 51.
    return rate > 0 ? TruncateToInt(std::ceil(static_cast<float>(GetShortfall(currencyId, quantity)) / rate)) : 0;
}

bool PlayerRegistry::CanAffordExchange(const PaymentRequest& request) const {
    return CanConsume(HardCurrencyId(), GetHardCurrencyNeeded(request, request._turn));
}

// Counts hard currency costs in full wherever they stand, and exchanges up to lastExchange or
// already agreed. If the first cost needs an exchange of 10, the second is 20 hard currency and
// the third needs an exchange of 5, turn 0 needs 30; passing the number of costs gives the full
// 35.
int PlayerRegistry::GetHardCurrencyNeeded(const PaymentRequest& request, std::size_t lastExchange) const {
    int needed = 0;
    for (std::size_t i = 0; i < request._costs.size(); ++i) {
        const CostInfo& cost = request._costs[i];
        if (cost.currencyId == HardCurrencyId()) {
            needed = SaturatingAdd(needed, cost.quantity);
        } else if (i <= lastExchange || request._agreed[i]) {
            needed = SaturatingAdd(needed, GetExchangeCost(cost.currencyId, cost.quantity));
        }
    }
    return needed;
}

// 0 means no exchange. The hard currency gets it too, so that it cannot buy itself.
float PlayerRegistry::GetExchangeRate(std::string_view currencyId) const {
    const CurrencyTypeData* currency = _database.Current().GetCurrencyTypeDataById(currencyId);
    return currency && currencyId != HardCurrencyId() ? currency->conversionFromHard : 0;
}

const std::string& PlayerRegistry::HardCurrencyId() const {
    return _database.Current().currencyConfigData.hardCurrency->id;
}

}  // namespace quenvald
