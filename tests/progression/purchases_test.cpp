/*
 * Buys products for money and bundles for in-game currency, and checks events, balances and what a
 * restart brings back. A money purchase opens a dialog that the scripted lines confirm or cancel,
 * and its outcome arrives some frames later; a bundle is settled within the call to Buy. Listen
 * records the events in the order they arrive, so the tests compare whole sequences.
 */
#include <set>

#include "framework/events/event_dispatcher.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/season_data.h"
#include "progression/catalog/store_data.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/events/progression_events.h"
#include "progression/seasons/season_registry.h"
#include "progression/store/purchase_manager.h"
#include "support/bare_menu_test.h"

namespace quenvald {
namespace {

class PurchaseTest : public BareMenuTest {
protected:
    static PurchaseManager& Purchases() { return Service<PurchaseManager>(); }
    static const std::string& GemPack() { return Catalog().storeConfigData.hardPacks[0].productRow[0]->productId; }
    static const BuyableBundleData& CoinPack() { return *Catalog().storeConfigData.coinPacks[0].buyableRow.back(); }

    // Starts and completions are noted with their context, failures by their bare reason, all in
    // one list so that their order shows. It needs a running game, as it attaches to that game's
    // dispatcher.
    void Listen() {
        auto& events = Service<EventDispatcher>();
        events.Add<PurchaseStartEvent>(*this, [this](const auto& event) { heard.push_back("start " + event.context); });
        events.Add<PurchaseCompleteEvent>(*this,
                                          [this](const auto& event) { heard.push_back("done " + event.context); });
        events.Add<PurchaseFailedEvent>(*this, [this](const auto& event) { heard.push_back(event.reason); });
        events.Add<BundleBoughtEvent>(*this, [this](const BundleBoughtEvent& event) { bought.push_back(event); });
    }

    // Confirms, runs to the end of the frame in which the store answers, and pulls the plug.
    void BuyAndCrash(const std::string& productId) {
        bool isComplete = false;
        Purchases().OnBuyComplete.Subscribe(*this, [&] { isComplete = true; });
        Purchases().Buy(productId, "Shop");
        Play("wait 1\naudit\ntap ConfirmPurchase");
        // Grants one more frame at most, so that no later save can hide a purchase that was not
        // written in time.
        if (!isComplete) Step();
        ASSERT_TRUE(isComplete);
        EXPECT_FALSE(Sees("PleaseWait"));
        // Starts again without Quit, so only what was already on disk comes back.
        StartInMenu();
    }

    std::vector<std::string> heard;
    std::vector<BundleBoughtEvent> bought;
};

TEST_F(PurchaseTest, WhatMoneyBoughtSurvivesACrashRightAfterIt) {
    StartInMenu();
    Listen();
    const int hard = Balance("hard");
    const ProductPayoutInfo payout = Purchases().GetProductInfo(GemPack()).payouts[0];
    // The balance check below reads the quantity as an amount of currency, so any other payout has
    // to stop the test here.
    ASSERT_EQ(payout.type, ProductPayoutInfoType::Currency);

    BuyAndCrash(GemPack());
    EXPECT_EQ(heard, (std::vector<std::string>{"start Shop", "done Shop"}));
    EXPECT_EQ(Balance("hard"), hard + payout.quantity);

    const SeasonRegistry* seasons = &Service<SeasonRegistry>();
    EXPECT_EQ(seasons->SeasonProfile().PremiumSeasonId(), 0);
    BuyAndCrash(Catalog().seasonConfigData.product->productId);
    // The restart inside BuyAndCrash replaced the services, so the registry is looked up again.
    seasons = &Service<SeasonRegistry>();
    EXPECT_EQ(seasons->SeasonProfile().PremiumSeasonId(), seasons->GetSeasonInfo().OpenSeasonNumber());
}

TEST_F(PurchaseTest, ACancelledPurchaseEndsQuietlyAndAFailedOneSaysSo) {
    StartInMenu();
    Listen();
    const int hard = Balance("hard");

    Purchases().Buy(GemPack(), "Shop");
    EXPECT_TRUE(Sees("PleaseWait"));
    Play("wait 1\ntap CancelPurchase\nwait 1\nexpect-no PleaseWait\nexpect-no ErrorPopUp");

    // The cancelled attempt showed no error. The same purchase refused by the store must show one.
    sdkConditions.purchaseFailure = "PaymentDeclined";
    Purchases().Buy(GemPack(), "Shop");
    Play("wait 1\nexpect-no PleaseWait\nexpect ErrorPopUp\naudit");

    EXPECT_EQ(heard, (std::vector<std::string>{"start Shop", "UserCancelled", "start Shop", "PaymentDeclined"}));
    EXPECT_EQ(Balance("hard"), hard);
}

TEST_F(PurchaseTest, AStoreThatNeverStartedFailsWithoutMakingThePlayerWait) {
    // Set before the start, because that is when the store initializes.
    sdkConditions.storeInitializes = false;
    StartInMenu();
    Listen();
    Purchases().Buy(GemPack(), "Shop");
    // Checked with no frame in between: the failure comes within Buy, and no start is announced
    // before it.
    EXPECT_EQ(heard, std::vector<std::string>{"Store Not Ready"});
    Play("wait 1\nexpect-no PleaseWait\nexpect ErrorPopUp");
}

TEST_F(PurchaseTest, ABundleCostsItsPriceOrNothingAndIsNotGivenOnCredit) {
    StartInMenu();
    Listen();
    const CurrencyInfoData& price = CoinPack().currencyCosts[0];
    const std::string& currency = price.currencyType->id;
    const int soft = Balance("soft");
    // Empties the balance and grants exactly one price, so a single paid purchase fits.
    Wallet().Consume(currency, Balance(currency));
    Wallet().GrantCurrency(currency, price.quantity);

    // The first is free, the second takes the whole price, and the third finds nothing left and
    // must not be delivered.
    for (const bool isFree : {true, false, false}) {
        Purchases().Buy(CoinPack(), isFree);
    }
    ASSERT_EQ(bought.size(), 2U);
    // A free bundle still names its currency, with a cost of 0.
    EXPECT_EQ(bought[0].costResult.CostInfos(), (std::vector<CostInfo>{{currency, 0}}));
    EXPECT_EQ(bought[1].costResult.CostInfos(), (std::vector<CostInfo>{{currency, price.quantity}}));
    EXPECT_EQ(Balance(currency), 0);
    EXPECT_EQ(Balance("soft"), soft + 2 * CoinPack().bundle->payouts[0].quantity);
}

TEST_F(PurchaseTest, OnlyABundlesCoinsGrowWithTheCampaignAndItsDrawsStopShortOfTheMaximum) {
    StartInMenu();
    ComeBackAfter({}, [](PlayerSave_0_5& save) {
        save.chapters.assign(3, {.complete = true, .difficultySaves = {{.topStage = 99}, {.topStage = 99}}});
    });
    Listen();
    const float multiplier = Service<ChapterRegistry>().FindGoldPackMultiplierFromChapterData();
    // With a multiplier of 1 the coin check below would prove nothing.
    ASSERT_GT(multiplier, 1);
    const CurrencyConfigData& currencies = Catalog().currencyConfigData;
    // The payout below holds its address, so it has to live as long as the purchases go on.
    LootTableData table;
    // A single entry, so each draw gives 3 soft.
    table.items = {{1, {currencies.softCurrency, 3}}};
    Redesign(*CoinPack().bundle).payouts = {
        {.bundlePayoutType = BundlePayoutType::Resource, .data = currencies.softCurrency, .quantity = 1000},
        {.bundlePayoutType = BundlePayoutType::Resource, .data = currencies.hardCurrency, .quantity = 10},
        {.data = &table, .minDrop = 1, .maxDrop = 3}};

    std::set<std::size_t> draws;
    for (int i = 0; i < 30; ++i) {
        Purchases().Buy(CoinPack(), true);
        // Two payouts are fixed, so the rest of the list is the number of draws.
        draws.insert(bought.back().rewards.size() - 2);
    }
    // With `minDrop` 1 and `maxDrop` 3 there are one or two draws, as the upper bound is excluded.
    // Thirty purchases make it very unlikely that either number fails to come up.
    EXPECT_EQ(draws, (std::set<std::size_t>{1, 2}));
    // Only the fixed coins grow: at a multiplier of 1.5 they would be 1500. The hard currency and
    // the 3 soft from the table stay as they are.
    EXPECT_EQ(bought[0].rewards[0], (RewardInfo{"soft", TruncateToInt(1000 * multiplier)}));
    EXPECT_EQ(bought[0].rewards[1], (RewardInfo{"hard", 10}));
    EXPECT_EQ(bought[0].rewards[2], (RewardInfo{"soft", 3}));
}

}  // namespace
}  // namespace quenvald
