/*
 * Checks payments, currency exchanges, hero levels and timed free rewards against a wallet and the
 * profile beneath it. A test writes balances straight into the profile, asks the wallet to pay,
 * and reads the outcome from what the fixture recorded through events and callbacks. A refused
 * payment stays open as a request, which the test then agrees to exchange, or cancels.
 */
#include <climits>
#include <cmath>
#include <memory>
#include <optional>

#include "progression/catalog/currency_data.h"
#include "progression/catalog/hero_data.h"
#include "progression/catalog/store_data.h"
#include "support/log_watch.h"
#include "support/player_test.h"

namespace quenvald {
namespace {

using Costs = std::vector<CostInfo>;

class WalletTest : public PlayerTest {
protected:
    WalletTest() {
        wallet.OnNotEnoughCurrency.Subscribe(*this, [this](const PaymentRequest& asked) { request = asked; });
        wallet.OnCurrencyConsumed.Subscribe(*this, [this](const CurrencyInfo& amount) {
            spent.push_back({amount.currencyId, amount.quantity});
        });
    }

    void Own(int soft, int energy, int hard) {
        profile.SetCurrency("soft", soft);
        profile.SetCurrency("energy", energy);
        profile.SetCurrency("hard", hard);
    }

    std::vector<int> Balances() const {
        return {profile.GetCurrency("soft"), profile.GetCurrency("energy"), profile.GetCurrency("hard")};
    }

    // Rounds up, because a part of a hard coin cannot be paid: if one hard coin bought 100, a
    // shortfall of 941 would cost 10.
    int HardFor(const std::string& currencyId, float shortfall) const {
        return static_cast<int>(std::ceil(shortfall / catalog.GetCurrencyTypeDataById(currencyId)->conversionFromHard));
    }

    // Against the 100 soft and 3 energy that its callers own, this is short of 900 and 7, so one
    // payment has two shortfalls.
    void AskForTwo() { wallet.TryConsume({{"soft", 1000}, {"energy", 10}}, success, failure); }

    PaymentCallback success{*this, [this](const CostResult& result) { paid = result.CostInfos(); }};
    Delegate<> failure{*this, [this] { ++failures; }};
    std::optional<PaymentRequest> request;
    // Stays empty until a payment succeeds, so that a payment that never happened differs from one
    // that cost nothing.
    std::optional<Costs> paid;
    Costs spent;
    int failures = 0;
};

// The number heard is the soft balance while the callback runs. A single price is still untouched
// then, at 100; of several prices all are gone, so 100 - 30 - 70 leaves 0.
TEST_F(WalletTest, OnePriceIsTakenAfterItsCallbackAndSeveralBeforeIt) {
    Own(100, 10, 0);
    Hear(wallet.OnChanged, "changed");
    Hear(wallet.OnCurrencyChanged, "balance");
    Hear(wallet.OnCurrencyConsumed, "spent");
    const PaymentCallback note{*this, [this] { heard += std::to_string(profile.GetCurrency("soft")) + " "; }};

    wallet.TryConsume("soft", 30, note);
    EXPECT_EQ(std::exchange(heard, ""), "100 changed balance spent ");
    wallet.TryConsume({{"soft", 70}, {"energy", 4}}, note);
    EXPECT_EQ(heard, "balance spent balance spent 0 changed ");
    EXPECT_EQ(wallet.costResult.CostInfos(), (Costs{{"soft", 70}, {"energy", 4}}));
}

TEST_F(WalletTest, TheSameMoneyIsNotSpentTwice) {
    Own(100, 0, 0);
    // The inner payment asks while the outer 60 is promised but not yet deducted. Only 40 is
    // really free, so the inner one must be refused.
    wallet.TryConsume("soft", 60, {*this, [this] { wallet.TryConsume("soft", 60, success); }});
    EXPECT_EQ(profile.GetCurrency("soft"), 40);
    // Either 30 alone would fit into the 40 left. Entries of the same currency are added up first,
    // and the request names the sum.
    wallet.TryConsume({{"soft", 30}, {"soft", 30}}, success);
    EXPECT_FALSE(paid);
    EXPECT_EQ(request->Needed(), (CurrencyInfo{"soft", 60}));
}

TEST_F(WalletTest, BalancesStayWithinTheirLimits) {
    Own(INT_MAX - 1, 3, 0);
    wallet.GrantCurrency("soft", 5);
    const LogWatch log;
    wallet.Consume("energy", 5);
    EXPECT_EQ(Balances(), (std::vector{INT_MAX, 0, 0}));
    EXPECT_EQ(log.Count(LogLevel::Error, "currency that we don't have"), 1);
}

// The shortfall is 1001 - 60 = 941. Hard currency pays for that part and the 60 in hand for the
// rest; agreeing a second time to the settled request still returns true but takes nothing more.
TEST_F(WalletTest, AnExchangeTakesTheHardCurrencyAndTheWholeBalanceOnce) {
    Own(60, 0, 5000);
    wallet.TryConsume("soft", 1001, success, failure);
    const int hard = HardFor("soft", 941);
    EXPECT_EQ(wallet.GetExchangeCost(*request), hard);
    EXPECT_TRUE(wallet.AgreeToExchange(*request));
    EXPECT_TRUE(wallet.AgreeToExchange(*request));
    EXPECT_EQ(paid, (Costs{{"hard", hard}, {"soft", 60}}));
    EXPECT_EQ(spent, paid);
    EXPECT_EQ(Balances(), (std::vector{0, 0, 5000 - hard}));
}

// The price is compared with the balance at the time of agreeing: 4 + 30 - 5 = 29, and the hard
// currency stays whole.
TEST_F(WalletTest, AShortfallThatHasRefilledMeanwhileCostsOnlyThePrice) {
    Own(0, 4, 50);
    wallet.TryConsume("energy", 5, success);
    wallet.GrantCurrency("energy", 30);
    EXPECT_TRUE(wallet.AgreeToExchange(*request));
    EXPECT_EQ(Balances(), (std::vector{0, 29, 50}));
}

// Agreeing to the first shortfall returns false because a second is still open, and the handler
// has by then replaced the request with that one. The receipt lists both exchanges in turn.
TEST_F(WalletTest, EachShortfallHasItsTurnAndNothingIsTakenBeforeTheLast) {
    const int forSoft = HardFor("soft", 900);
    const int forEnergy = HardFor("energy", 7);
    Own(100, 3, forSoft + forEnergy);
    AskForTwo();
    EXPECT_EQ(request->Needed(), (CurrencyInfo{"soft", 1000}));
    EXPECT_FALSE(wallet.AgreeToExchange(*request));
    EXPECT_EQ(request->Needed(), (CurrencyInfo{"energy", 10}));
    EXPECT_EQ(spent, Costs{});

    EXPECT_TRUE(wallet.AgreeToExchange(*request));
    EXPECT_EQ(paid, (Costs{{"hard", forSoft}, {"soft", 100}, {"hard", forEnergy}, {"energy", 3}}));
    EXPECT_EQ(Balances(), (std::vector{0, 0, 0}));
}

// With one coin too few for both, the final request is for the hard currency itself, over the sum
// of the two exchanges, and is short by 1.
TEST_F(WalletTest, HardCurrencyThatCoversEitherExchangeButNotBothPaysNeither) {
    const int both = HardFor("soft", 900) + HardFor("energy", 7);
    Own(100, 3, both - 1);
    AskForTwo();
    EXPECT_FALSE(wallet.AgreeToExchange(*request));
    EXPECT_FALSE(wallet.CanAffordExchange(*request));
    EXPECT_FALSE(wallet.AgreeToExchange(*request));
    EXPECT_EQ(request->Needed(), (CurrencyInfo{"hard", both}));
    EXPECT_EQ(wallet.GetShortfall(*request), 1);

    request->Cancel();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(paid);
    EXPECT_EQ(spent, Costs{});
    EXPECT_EQ(Balances(), (std::vector{100, 3, both - 1}));
}

// In the first price all 500 are already claimed, so not even the single soft coin can be
// exchanged for. In the second the shortfall is in hard currency, which cannot buy itself.
TEST_F(WalletTest, HardCurrencyInThePriceIsNeitherExchangedForNorUsedForAnExchange) {
    Own(0, 0, 500);
    for (const Costs& price : {Costs{{"soft", 1}, {"hard", 500}}, Costs{{"hard", 501}}}) {
        wallet.TryConsume(price, success);
        EXPECT_FALSE(wallet.AgreeToExchange(*request));
        EXPECT_EQ(request->Needed().currencyId, "hard");
    }
    EXPECT_EQ(Balances(), (std::vector{0, 0, 500}));
}

TEST_F(WalletTest, APayerThatHasDiedIsNotCharged) {
    struct Payer final : Trackable {};
    auto payer = std::make_unique<Payer>();
    Own(0, 0, 500);
    wallet.TryConsume("soft", 10, {*payer, [] {}});
    // The callback is tied to the payer's lifetime. Agreeing still closes the request, but with
    // nobody to receive the goods nothing is charged.
    payer.reset();
    EXPECT_TRUE(wallet.AgreeToExchange(*request));
    EXPECT_EQ(Balances(), (std::vector{0, 0, 500}));
}

TEST_F(WalletTest, TheHeroIsPaidUpToItsHighestLevelAndNoFurther) {
    // The profile gets the exact price of the next level on each turn. The level must rise by one
    // each time, or the assertion leaves a loop that would otherwise not end.
    while (const HeroProgressionDataElement* next = wallet.GetNextHeroProgression()) {
        const int level = wallet.GetSelectedHeroLevel();
        for (const CostInfo& cost : next->GetCosts()) {
            profile.SetCurrency(cost.currencyId, cost.quantity);
        }
        wallet.TryLevelUpHero(success);
        ASSERT_EQ(wallet.GetSelectedHeroLevel(), level + 1);
        ASSERT_EQ(paid, next->GetCosts());
        ASSERT_EQ(wallet.GetHeroHp(), next->hp);
    }
    wallet.LevelUpHero();
    EXPECT_EQ(wallet.GetSelectedHeroLevel(), wallet.GetSelectedHeroMaxLevel());
    EXPECT_FALSE(wallet.CanUpgradeHero());
}

// The first question starts the two-hour wait, so the 500 minutes before it do not count. After
// the restart, -600 + 719 = 119 minutes is still too early, and one more makes 120.
TEST_F(WalletTest, AFreeChestWaitsFromFirstSightAndGainsNothingFromAClockSetBack) {
    ChestData chest;
    chest.name = "chest";
    chest.freeDurationInHour = 2;
    const auto isFreeAfter = [&](int minutes) {
        AdvanceClocks(TimeSpan{minutes * TimeSpan::TicksPerMinute});
        return wallet.IsFreeChestReadyToCollect(chest);
    };
    EXPECT_FALSE(isFreeAfter(500));
    EXPECT_FALSE(isFreeAfter(119));
    EXPECT_TRUE(isFreeAfter(1));
    wallet.StartChestTimer(chest);
    EXPECT_FALSE(isFreeAfter(-600));
    EXPECT_FALSE(isFreeAfter(719));
    EXPECT_TRUE(isFreeAfter(1));
}

// Two uses are allowed, and they come back ten hours after the last. At the second check 18 hours
// have passed since the first use but 9 since the second, so the pack is still used up.
TEST_F(WalletTest, FreeUsesComeBackAnIntervalAfterTheLastOne) {
    const auto isFreeAfter = [&](int hours) {
        AdvanceClocks(TimeSpan{hours * TimeSpan::TicksPerHour});
        return wallet.IsFreeReward("pack", 10, 2);
    };
    wallet.ConsumeFreeReward("pack");
    EXPECT_TRUE(isFreeAfter(9));
    wallet.ConsumeFreeReward("pack");
    EXPECT_FALSE(isFreeAfter(9));

    // A badge asks again whenever the wallet changes.
    wallet.OnChanged.Subscribe(*this, [&] { heard += isFreeAfter(0) ? "free" : "used"; });
    EXPECT_TRUE(isFreeAfter(1));
    EXPECT_EQ(heard, "free");
}

}  // namespace
}  // namespace quenvald
