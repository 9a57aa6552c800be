/*
 * Checks how energy refills over time: a payment starts the clock, full steps add energy up to the
 * maximum, and parts of a step carry over. RefillManager is put into the bare menu by hand, and
 * time is counted in steps of the catalog's interval.
 */
#include "progression/catalog/currency_data.h"
#include "progression/refills/refill_manager.h"
#include "progression/refills/refill_registry.h"
#include "support/bare_menu_test.h"

namespace quenvald {
namespace {

class RefillTest : public BareMenuTest {
protected:
    void SetUp() override {
        StartInMenu();
        // A copy, so it stays valid when the game restarts.
        rule = *Catalog().currencyConfigData.GetRefillable("energy");
    }

    // Has to be called again after a restart, because the manager goes with the old scene.
    static void StartRefills() {
        auto& manager = SceneRoot().AddChild("Refills").Add<RefillManager>();
        manager.Construct(Wallet(), Service<RefillRegistry>(), Service<Database>());
        manager.Initialize();
    }

    TimeSpan Steps(double count) const { return TimeSpan::FromMinutes(rule.refillInterval * count); }
    void Pass(double steps) {
        AdvanceClocks(Steps(steps));
        Step();
    }
    static IRefillableProfile& EnergyClock() { return Wallet().PlayerProfile().GetRefillable("energy"); }

    RefillableData rule;
};

TEST_F(RefillTest, APaymentStartsTheClockAndTheLastStepStopsIt) {
    http.online = false;
    StartRefills();
    EXPECT_FALSE(Service<RefillRegistry>().IsRefilling());

    Wallet().Consume("energy", rule.refillValue);
    Pass(0.8);
    // A second payment does not restart the clock: 0.8 of a step has passed, so 0.2 remains.
    Wallet().Consume("energy", 1);
    EXPECT_NEAR(Service<RefillRegistry>().GetRemainingTime(EnergyClock()).TotalSeconds(), Steps(0.2).TotalSeconds(), 1);
    Pass(0.2);
    EXPECT_EQ(Balance("energy"), rule.maxQuantity - 1);
    Pass(1);
    EXPECT_EQ(Balance("energy"), rule.maxQuantity);
    // An empty timestamp means that the clock stands still.
    EXPECT_EQ(EnergyClock().lastRefillTimestamp, "");
}

TEST_F(RefillTest, TimeAwayIsCaughtUpAndItsRemainderCarriesOver) {
    StartRefills();
    Wallet().Consume("energy", rule.maxQuantity);
    // Four steps pay out, and the 0.6 left over needs only 0.4 more for the fifth.
    ComeBackAfter(Steps(4.6));
    StartRefills();
    EXPECT_EQ(Balance("energy"), 4 * rule.refillValue);
    Pass(0.4);
    EXPECT_EQ(Balance("energy"), 5 * rule.refillValue);

    Play("focus off");
    // A century holds a huge number of steps, and the balance must still stop at the maximum.
    AdvanceClocks(TimeSpan::FromDays(365 * 100));
    Play("focus on");
    EXPECT_EQ(Balance("energy"), rule.maxQuantity);
    ComeBackAfter({});
    EXPECT_EQ(Balance("energy"), rule.maxQuantity);
}

TEST_F(RefillTest, AClockSetBackNeitherGivesNorTakes) {
    StartRefills();
    Wallet().Consume("energy", rule.maxQuantity - 3);
    ComeBackAfter(Steps(-10));
    StartRefills();
    // Ten steps back and 10.8 forward make 0.8, so nothing is due until the next 0.2.
    Pass(10.8);
    EXPECT_EQ(Balance("energy"), 3);
    Pass(0.2);
    EXPECT_EQ(Balance("energy"), 3 + rule.refillValue);
}

TEST_F(RefillTest, ABalanceAboveTheMaximumIsKept) {
    StartRefills();
    Wallet().Consume("energy", 1);
    // One spent and six granted leave the balance 5 above the maximum, where refilling neither
    // adds nor trims.
    Wallet().GrantCurrency("energy", 6);
    Pass(20);
    EXPECT_EQ(Balance("energy"), rule.maxQuantity + 5);
    EXPECT_FALSE(Service<RefillRegistry>().IsRefilling());
}

TEST_F(RefillTest, AnEmptyBalanceRefillsFromASaveWithBadClocks) {
    Wallet().Consume("energy", rule.maxQuantity);
    ComeBackAfter({}, [](PlayerSave_0_5& save) {
        // One clock for a currency that the catalog lacks, and one for energy that does not parse.
        save.refillables = {{"mana", "01/01/2020 00:00:00"}, {"energy", "yesterday"}};
    });
    StartRefills();
    Pass(1);
    EXPECT_EQ(Balance("energy"), rule.refillValue);

    Quit();
    const PlayerSave_0_5 save = Saved();
    EXPECT_EQ(save.refillables.front().lastRefillTimestamp, "01/01/2020 00:00:00");
    // The stray clock is kept in the save, but no balance is made up for it.
    EXPECT_EQ(FindProfile(save.currencies, "mana"), nullptr);
}

}  // namespace
}  // namespace quenvald
