#pragma once

#include <functional>

#include "playtest/players.h"
#include "support/service_test.h"

namespace quenvald {

// The real game in its real main menu.
//
//     StartAs(Player::Middling, [] { SetBalance("energy", 2); });
//     Open("GearNav", "TalentsTab");
class MenuTest : public ServiceTest {
protected:
    // `adjust` changes the prepared save through the services, before the start that the test sees.
    void StartAs(Player player, const std::function<void()>& adjust = {}) { quenvald::StartAs(*this, player, adjust); }

    // Taps a button of the navigation bar and then, if one is named, a tab.
    void Open(std::string_view navButton, std::string_view tab = {}) {
        for (const std::string_view name : {navButton, tab}) {
            if (name.empty()) continue;
            Tap(name);
            Wait(0.6f);
        }
    }

    static void SetBalance(const std::string& currencyId, int quantity) {
        const int surplus = Balance(currencyId) - quantity;
        if (surplus > 0) Wallet().Consume(currencyId, surplus);
        if (surplus < 0) Wallet().GrantCurrency(currencyId, -surplus);
    }
};

}  // namespace quenvald
