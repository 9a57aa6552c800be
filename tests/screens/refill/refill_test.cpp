/*
 * Checks the refill offers behind the energy and apples counters: the price is worked out when the
 * player buys, and a full counter opens no offer.
 */
#include "support/menu_test.h"

namespace quenvald {
namespace {

using RefillTest = MenuTest;

TEST_F(RefillTest, ItChargesForWhatIsMissingAtTheMomentOfBuying) {
    struct Case {
        const char* what;
        int gems;
        int energyWhenBought;
        int energyAfter;
        int gemsAfter;
    };
    const Case cases[]{
        {"as offered", 100, 15, 40, 50},
        {"partly refilled meanwhile", 100, 39, 40, 98},
        {"past the maximum meanwhile", 100, 55, 55, 100},
        {"too few gems", 49, 15, 15, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartAs(Player::New, [&] {
            SetBalance("energy", 15);
            SetBalance("hard", c.gems);
        });
        Play("tap Counters/Energy\nwait 0.5\naudit");
        // The balance changes while the offer is open. With 25 missing, 50 of the 100 gems go;
        // with 1 missing, 2 go; at 55, past the maximum of 40, nothing is charged. With 49 gems
        // the 25 missing are one gem out of reach.
        SetBalance("energy", c.energyWhenBought);
        Play("expect-no-text -\ntap Refill//Buy\nwait 0.5\nexpect-no Refill");
        EXPECT_EQ(Balance("energy"), c.energyAfter);
        EXPECT_EQ(Balance("hard"), c.gemsAfter);
        EXPECT_EQ(Sees("NotEnoughCurrency"), c.energyAfter < 40);
    }
}

TEST_F(RefillTest, AFullCounterOpensNothingAndEachCurrencyHasItsOwnOffer) {
    StartAs(Player::Middling, [] { SetBalance("goldenapples", 3); });
    Play("tap Counters/Energy\nwait 0.5\nexpect-no Refill");
    SetBalance("energy", 39);
    Play("tap Counters/Energy\nwait 0.5\ntap Refill//Close\nexpect-no Refill");

    const int gems = Balance("hard");
    Open("AdventureTab");
    Play("tap Counters/Apples\nwait 0.5\ntap Refill//Buy");
    // Two apples were missing at 32 gems together, and the energy stays at 39.
    EXPECT_EQ(Balance("goldenapples"), 5);
    EXPECT_EQ(Balance("energy"), 39);
    EXPECT_EQ(Balance("hard"), gems - 32);
}

}  // namespace
}  // namespace quenvald
