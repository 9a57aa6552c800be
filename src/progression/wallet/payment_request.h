#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/delegate.h"
#include "progression/wallet/cost_result.h"

namespace quenvald {

// The result is the wallet's own, which the next payment clears: copy it to keep it.
using PaymentCallback = Delegate<const CostResult&>;

// A price that the player cannot pay as it stands, on its way through the not-enough-currency pop-up. It is a plain
// value, and neither the wallet nor the save knows of it until it is paid in full. The pop-up keeps a copy, shows
// Needed(), and ends it in one of three ways:
//
//   agree   PlayerRegistry::AgreeToExchange(request). True means that it is over. False means that Needed() has moved
//           on, to the next shortfall or to the hard currency that is lacking: show the request afresh.
//   cancel  Cancel(), which tells the payer.
//   leave   drop it, and the payer hears nothing.
class PaymentRequest final {
public:
    // The cost whose turn it is: the whole of it, not the shortfall.
    const CurrencyInfo& Needed() const { return _needed; }

    void Cancel() const { _onFailure(); }

private:
    friend class PlayerRegistry;

    // No currency twice.
    std::vector<CostInfo> _costs;
    // The player has agreed to the exchange for each cost that is flagged here.
    std::vector<bool> _agreed;
    std::size_t _turn = 0;
    CurrencyInfo _needed;

    // What the wallet itself delivers, ahead of telling the payer.
    Delegate<> _deliver;
    PaymentCallback _onSuccess;
    Delegate<> _onFailure;
    // Tells a payer that has died from one that never asked to be told.
    bool _hasPayer = false;
};

}  // namespace quenvald
