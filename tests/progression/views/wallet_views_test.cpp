/*
 * Plays through the currency bar and the pop-up for a missing currency. Own fixes the balances,
 * Ask sends a price to the wallet, and a shortfall opens the pop-up, which either exchanges hard
 * currency or offers a store pack. Play then taps and reads the screen by script. A request ends
 * in paid, in cancellations, or in neither when it leads to the shop, to a confirmed store
 * purchase or to another scene. Balances and both records carry over from one Ask to the next
 * within a test.
 */
#include <cmath>

#include "platform/kit/containers.h"
#include "platform/time/time.h"
#include "progression/catalog/store_data.h"
#include "progression/refills/refill_manager.h"
#include "progression/refills/refill_registry.h"
#include "progression/store/purchase_manager.h"
#include "progression/views/currency_info_controller.h"
#include "progression/views/price_layouts.h"
#include "progression/views/refillable_info_controller.h"
#include "progression/views/wallet_view_layouts.h"
#include "support/bare_menu_test.h"

namespace quenvald {
namespace {

using Layout = CurrencyController::Layout;
using Costs = std::vector<CostInfo>;

// The real system canvas over a page with nothing on it, and a payer who notes what it hears.
class WalletViewsTest : public BareMenuTest {
protected:
    void SetUp() override {
        StartInMenu();
        kit::AddBackdrop(kit::AddCanvas(SceneRoot(), "PageCanvas", kit::Layer::Screen));
        ShowBar(true, Layout::HardAndSoftAndEnergy);
        PopUp().hasStoreAccess = true;
    }

    static CurrencyController& Bar() { return Service<CurrencyController>(); }
    static NotEnoughCurrencyController& PopUp() { return Service<NotEnoughCurrencyController>(); }

    // Empties each balance before granting, so the quantities are final balances and not
    // additions.
    static void Own(const Costs& balances) {
        for (const auto& [id, quantity] : balances) {
            Wallet().Consume(id, Balance(id));
            Wallet().GrantCurrency(id, quantity);
        }
    }

    // Rounds up so that the exchange covers the shortfall: at 50 per hard, 77 missing is 1.54 and
    // costs 2.
    static int HardFor(const std::string& id, int shortfall) {
        const float rate = Catalog().GetCurrencyTypeDataById(id)->conversionFromHard;
        return static_cast<int>(std::ceil(static_cast<float>(shortfall) / rate));
    }

    void ShowBar(bool canRedirect, Layout layout) {
        Bar().Hide();
        Bar().Show(CurrencyController::Parameters{canRedirect});
        Bar().UseLayout(layout);
        Wait(0.1f);
    }

    // The first callback records what was really charged, which differs from the asked costs after
    // an exchange. The wait lets the pop-up open before a script taps it.
    void Ask(const Costs& costs) {
        Wallet().TryConsume(costs, {*this, [this](const CostResult& result) { paid.push_back(result.CostInfos()); }},
                            {*this, [this] { ++cancellations; }});
        Wait(0.5f);
    }

    std::vector<Costs> paid;
    int cancellations = 0;
};

TEST_F(WalletViewsTest, TheBarFollowsTheWalletAndCountsDownToTheNextRefill) {
    auto& refills = SceneRoot().AddChild("Refills").Add<RefillManager>();
    refills.Construct(Wallet(), Service<RefillRegistry>(), Service<Database>());
    refills.Initialize();
    const RefillableData& energy = *Catalog().currencyConfigData.GetRefillable("energy");
    const std::string maximum = "/" + std::to_string(energy.maxQuantity);
    EXPECT_FALSE(Sees("Energy/Timer"));

    Own({{"soft", 2480}, {"hard", 120}, {"energy", 3}, {"goldenapples", 1}});
    Play("wait 1.5\nexpect-text 2,480\nexpect-text 120\nexpect Energy/Timer\nexpect-no Apples\naudit");
    EXPECT_TRUE(Reads("3" + maximum));
    const std::string before = Bar().energyRefillableInfo->timerText->Text();
    Wait(1);
    // Times are compared as text, which orders them correctly only while both readings have the
    // same width, as 04:59 and 04:58 do.
    EXPECT_LT(Bar().energyRefillableInfo->timerText->Text(), before);
    const std::string later = Bar().energyRefillableInfo->timerText->Text();
    // By the clock the refill is now two days further off; the counter must hold its last reading
    // and not show the extra days. The clock is put forward again afterwards so that the later
    // checks start from the right time.
    clock.Advance(TimeSpan::FromDays(-2));
    Step();
    EXPECT_EQ(Bar().energyRefillableInfo->timerText->Text(), later) << "a clock set back shows no days";
    clock.Advance(TimeSpan::FromDays(2));

    Own({{"soft", 9'999'999}, {"energy", energy.maxQuantity}});
    Play("wait 0.1\nexpect-no Energy/Timer\naudit");

    App().screen.topInset = 90;
    Bar().UseLayout(Layout::HardAndSoftAndApples);
    Play("wait 0.1\nexpect Apples/Timer\nexpect-no Counters/Energy\naudit");
    const Rect apples = Bar().appleRefillableInfo->containerButton->Transform().WorldRect();
    EXPECT_LT(apples.max.y, App().screen.CanvasSize().y - 90);

    Bar().UseLayout(Layout::DebugAll);
    Play("wait 0.1\naudit");
    EXPECT_GE(Bar().energyRefillableInfo->containerButton->Transform().WorldRect().min.x, 0);
    // Returning from the crowded layout has to restore the position exactly, so a layout may not
    // leave shifts behind for the next one.
    Bar().UseLayout(Layout::HardAndSoftAndApples);
    Wait(0.1f);
    EXPECT_EQ(Bar().appleRefillableInfo->containerButton->Transform().WorldRect().min, apples.min);
}

TEST_F(WalletViewsTest, CountersAskForMoreOnlyWhereTheShopCanBeReached) {
    std::vector<std::string> asked;
    Bar().OnAddMoreCurrency.Subscribe(*this, [&](const CurrencyTypeData& type) { asked.push_back(type.id); });
    Bar().OnRefillablePressed.Subscribe(*this,
                                        [&](const RefillableData& data) { asked.push_back(data.currencyType->id); });
    Play("tap Counters/Soft\ntap Counters/Hard\ntap Counters/Energy");
    ShowBar(false, Layout::Hard);
    Play("expect-no Counters/Soft\nexpect-no Counters/Hard//Plus\ntap Counters/Hard");
    EXPECT_EQ(asked, (std::vector<std::string>{"soft", "hard", "energy"}));
}

TEST_F(WalletViewsTest, AnExchangeResumesThePurchaseWhateverTheStoreScreenHid) {
    Own({{"soft", 60}, {"hard", 500}});
    PopUp().hasStoreAccess = false;
    Ask({{"hard", 600}});
    Play("expect Offer\nexpect-no NotEnoughCurrency//Purchase\naudit\ntap NotEnoughCurrency//Close");
    EXPECT_EQ(cancellations, 1);

    // The previous pop-up hid the purchase button. It must come back for this exchange, which
    // needs no store: 1300 - 60 leaves 1240 to cover with hard currency, and the 60 soft are spent
    // as well.
    Ask({{"soft", 1300}});
    Play("expect-text 1,240\nexpect-no Offer\naudit\ntap NotEnoughCurrency//Purchase\nexpect-no NotEnoughCurrency");
    const int cost = HardFor("soft", 1240);
    EXPECT_EQ(paid, (std::vector<Costs>{{{"hard", cost}, {"soft", 60}}}));
    EXPECT_EQ(Balance("soft"), 0);
    EXPECT_EQ(Balance("hard"), 500 - cost);
}

TEST_F(WalletViewsTest, TwoShortfallsEachGetTheirTurnAndAreAllOrNothing) {
    Own({{"soft", 60}, {"energy", 2}, {"hard", 500}});
    const Costs price{{"soft", 137}, {"energy", 15}};
    // The shortfalls are 137 - 60 = 77 soft and 15 - 2 = 13 energy, asked about one after the
    // other. The first consent takes nothing yet, so closing the second leaves all three balances
    // as they were.
    Ask(price);
    Play("expect-text 77\ntap NotEnoughCurrency//Purchase\nwait 0.5\nexpect-text 13 more");
    Play("tap NotEnoughCurrency//Close\nexpect-no NotEnoughCurrency");
    EXPECT_EQ(cancellations, 1);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ((std::vector{Balance("soft"), Balance("energy"), Balance("hard")}), (std::vector{60, 2, 500}));

    Ask(price);
    Play("tap NotEnoughCurrency//Purchase\nwait 0.5\ntap NotEnoughCurrency//Purchase\nexpect-no NotEnoughCurrency");
    EXPECT_EQ(paid.size(), 1U);
    EXPECT_EQ(Balance("hard"), 500 - HardFor("soft", 77) - HardFor("energy", 13));
}

TEST_F(WalletViewsTest, APayerMayGoStraightOnToAnotherPrice) {
    Own({{"soft", 0}, {"energy", 0}, {"hard", 500}});
    // The callback asks for a new price as soon as the first is paid, so the end of the first
    // request must not take the second pop-up with it.
    Wallet().TryConsume("soft", 100, {*this, [] { Wallet().TryConsume("energy", 7); }});
    Play("wait 0.5\ntap NotEnoughCurrency//Purchase\nwait 0.5\nexpect-text 7 more");
    Play("tap NotEnoughCurrency//Purchase\nexpect-no NotEnoughCurrency");
    EXPECT_EQ(Balance("hard"), 500 - HardFor("soft", 100) - HardFor("energy", 7));
}

TEST_F(WalletViewsTest, AnExchangeThatCannotBePaidTurnsIntoTheStoreScreen) {
    int shopVisits = 0;
    PopUp().OnAddMoreCurrency.Subscribe(*this, [&] { ++shopVisits; });
    Own({{"soft", 0}, {"hard", 1}});
    Ask({{"soft", 1000}});
    Play("tap NotEnoughCurrency//Purchase\nwait 0.5\nexpect Offer\nexpect-text Go to Shop\naudit");
    EXPECT_TRUE(Reads(std::to_string(HardFor("soft", 1000) - 1) + " more"));

    Play("tap NotEnoughCurrency//Purchase\nexpect-no NotEnoughCurrency");
    EXPECT_EQ(shopVisits, 1);
    EXPECT_EQ(cancellations, 0);
    EXPECT_TRUE(paid.empty());
}

TEST_F(WalletViewsTest, TheOfferIsTheSmallestPackThatIsEnoughOrElseTheLargest) {
    std::vector<const ProductData*> packs;
    for (const ProductRowData& row : Catalog().storeConfigData.hardPacks) {
        packs.insert(packs.end(), row.productRow.begin(), row.productRow.end());
    }
    const int smallest = static_cast<int>(packs[0]->listing.payouts[0].quantity);
    Own({{"hard", 20}});

    // The cases stand on either side of the smallest pack: an exact fit still takes it, one more
    // needs the second. No pack reaches the last amount, so the largest is offered. The catalog
    // rows must run from small to large for the indexes to hold.
    const std::pair<int, const ProductData*> cases[] = {
        {1, packs[0]}, {smallest, packs[0]}, {smallest + 1, packs[1]}, {50'000'000, packs.back()}};
    for (const auto& [shortfall, pack] : cases) {
        Ask({{"hard", 20 + shortfall}});
        EXPECT_EQ(PopUp().iapProduct->priceText->Text(), pack->listing.localizedPrice) << shortfall;
        Play("audit\ntap NotEnoughCurrency//Close");
    }
}

TEST_F(WalletViewsTest, APurchaseThatIsCancelledOrFailsEndsTheRequest) {
    Own({{"hard", 20}});
    Ask({{"hard", 50}});
    Play("tap Offer/Buy\nawait CancelPurchase\nwait 0.5");
    Play("tap CancelPurchase\nwait 0.5\nexpect-no NotEnoughCurrency\nexpect-no PleaseWait\nexpect-no ErrorPopUp");
    EXPECT_EQ(cancellations, 1);

    Ask({{"hard", 50}});
    Play("store off\ntap Offer/Buy\nwait 1\nexpect-text Purchase Failed\nexpect-no NotEnoughCurrency");
    EXPECT_EQ(cancellations, 2);
    EXPECT_EQ(Balance("hard"), 20);

    Ask({{"hard", 50}});
    // The error lies over the new offer and blocks it. Once it is dismissed the offer can be
    // tapped, but the bar behind the pop-up cannot.
    EXPECT_FALSE(CanTap("Offer/Buy"));
    Play("tap ErrorPopUp//Okay");
    EXPECT_TRUE(CanTap("Offer/Buy"));
    EXPECT_FALSE(CanTap("Counters/Hard"));
}

TEST_F(WalletViewsTest, AConfirmedPurchaseFliesIntoTheBar) {
    // As on the revive screen.
    Time::SetScale(0);
    Own({{"hard", 20}});
    Ask({{"hard", 50}});
    Play("tap Offer/Buy\nawait ConfirmPurchase\nwait 0.5\ntap ConfirmPurchase\nwait 0.2");
    Play("expect CurrencyFlyIn\nexpect-no NotEnoughCurrency\nexpect-no PleaseWait");
    // The purchase credits the wallet, yet the request that led to it neither pays nor cancels.
    EXPECT_GE(Balance("hard"), 50);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(cancellations, 0);

    // A second purchase meanwhile is credited, and leaves the flight alone.
    const BuyableBundleData& coins = *Catalog().storeConfigData.coinPacks[0].buyableRow[0];
    const int coinsBefore = Balance("soft");
    Service<PurchaseManager>().Buy(coins, true);
    EXPECT_GT(Balance("soft"), coinsBefore);

    Play("wait 2.2\nexpect-no CurrencyFlyIn");
    const auto& flyIn = *FindComponent<CurrencyAnimationController>();
    const auto expectLandedOn = [&](const CurrencyInfoController& counter) {
        for (const Image* image : flyIn.images) {
            EXPECT_LT(glm::length(image->Object().Position() - counter.icon->Position()), 1);
        }
    };
    expectLandedOn(*Bar().hardCurrencyInfo);

    // A new screen size can move the counters, so the second flight must aim at where the soft
    // counter is now and not at an earlier position.
    Play("size 720x1680\nwait 0.1");
    Service<PurchaseManager>().Buy(coins, true);
    Wait(2.5f);
    expectLandedOn(*Bar().softCurrencyInfo);
}

TEST_F(WalletViewsTest, ARequestDoesNotOutliveItsScene) {
    Own({{"soft", 0}, {"hard", 500}});
    Ask({{"soft", 100}});
    LoadScene(SceneNames::MainMenu);
    Play("wait 0.5\nexpect-no NotEnoughCurrency");
    // Leaving the scene drops the request silently: neither callback runs.
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(cancellations, 0);
}

TEST_F(WalletViewsTest, APriceButtonKeepsItsFormatAndAFreeTileOffersItsVideo) {
    SceneObject& page = kit::AddColumn(*FindObject("PageCanvas"), "Widgets").SetWidth(680);
    // The explicit reference return matters: a plain auto would deduce a value, not a reference to
    // the component on the page.
    auto& price = Assemble([&]() -> auto& { return AddPriceButton(page, "Price"); });
    auto& tile = Assemble([&]() -> auto& { return AddProductTileWithAd(page, "Tile"); });
    int taps = 0;
    price.OnButtonClicked.Subscribe(*this, [&] { ++taps; });
    tile.OnBuy.Subscribe(*this, [&] { ++taps; });

    price.SetCosts({{"soft", 1200}, {"hard", 4}}, false);
    EXPECT_EQ(price.costText->Text(),
              "<color=#FF0000><sprite name=soft>1,200</color> <color=#FF0000><sprite name=hard>4</color>");
    price.SetText("Max");
    // SetText replaces the whole label, so the sprite format has to outlast it for the next cost.
    price.SetCost("soft", 5);
    EXPECT_EQ(price.costText->Text(), "<sprite name=soft>5");

    tile.SetIsFree(true, 3);
    Play("wait 0.1\nexpect-no Tile/Buy\ntap Tile/WatchAd\ntap Widgets/Price");
    tile.SetIsFree(false, 1);
    price.SetEnabled(false);
    Play("wait 0.1\nexpect-no Tile/WatchAd\ntap Tile/Buy\ntap Widgets/Price");
    // The ad button and the buy button both raise OnBuy, and the price button counts once before
    // it is disabled: 1 + 1 + 1 = 3.
    EXPECT_EQ(taps, 3);
}

}  // namespace
}  // namespace quenvald
