/*
 * Plays the shop page from the tap to the wallet: chests paid with a key or gems, the reveal that
 * lists their contents, the season pass, a store that does not start, and the room in the currency
 * bar. ShopTest collects the chest events in a list, from which tests read what was paid and won,
 * while the reveal's lines tell what the player sees. Where the reveal's own behaviour matters, it
 * is shown directly with made-up rewards instead of through a purchase.
 */
#include <limits>

#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "platform/text/label.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/store_data.h"
#include "progression/events/progression_events.h"
#include "progression/seasons/season_registry.h"
#include "screens/reward_reveal/chest_opening_controller.h"
#include "screens/reward_reveal/chest_opening_line_ui.h"
#include "support/menu_test.h"

namespace quenvald {
namespace {

class ShopTest : public MenuTest {
protected:
    void EnterShop(const std::function<void()>& adjust = {}) {
        StartAs(Player::Middling, adjust);
        // Subscribed once the game is running, as the dispatcher is one of its services, and
        // before the page opens, so that no chest can be opened unrecorded.
        Service<EventDispatcher>().Add<ChestOpenedEvent>(*this, [this](const auto& event) { opened.push_back(event); });
        Open("ShopNav");
    }

    static ChestOpeningController& Reveal() { return *FindComponent<ChestOpeningController>(); }
    static std::vector<ChestOpeningLineUI*> Lines() { return FindComponents<ChestOpeningLineUI>(); }

    std::vector<ChestOpenedEvent> opened;
};

TEST_F(ShopTest, AChestTakesAKeyThenGemsAndIsRefusedWithoutEither) {
    // The first chest takes the key and the second 60 of the 119 gems. That leaves 59, one too few
    // for the third.
    EnterShop([] {
        SetBalance("key", 1);
        SetBalance("hard", 119);
    });
    for (int chest = 0; chest < 2; ++chest) {
        Play("tap common_chest/Open\nawait OpenChest\ntap OpenChest\nawait Collect\ntap Collect");
    }
    Play("tap common_chest/Open\nwait 0.5\nexpect NotEnoughCurrency\nexpect-no RewardReveal");

    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].costResult.CostInfos(), (std::vector<CostInfo>{{"key", 1}}));
    EXPECT_EQ(opened[1].costResult.CostInfos(), (std::vector<CostInfo>{{"hard", 60}}));
    EXPECT_EQ(Balance("key"), 0);
    EXPECT_EQ(Balance("hard"), 59);
}

TEST_F(ShopTest, AChestsRewardsAreGrantedBeforeItIsTappedAndEmptyRollsLeaveNoRecord) {
    // The one item of this table carries no loot, so rolling it yields nothing. The payout below
    // holds just the table's address, so the table must live until the chest has been opened.
    LootTableData blanks;
    blanks.items = {{.weight = 1, .lootData = {}}};
    EnterShop();
    Redesign(*Catalog().storeConfigData.chests[0]->bundleData).payouts = {
        {.data = &blanks},
        {.bundlePayoutType = BundlePayoutType::Resource,
         .data = Catalog().GetCurrencyTypeDataById("soft"),
         .quantity = 70},
    };
    const int coins = Balance("soft");

    // This taps the chest in the shop, not yet the one in the reveal, and the coins must already
    // be there.
    Tap("common_chest/Open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rewardInfo, (std::vector<RewardInfo>{{"soft", 70}}));
    EXPECT_EQ(Balance("soft"), coins + 70);
}

TEST_F(ShopTest, TheRevealListsTheNewestFirstSkipsUnknownRewardsAndStartsAfreshEachTime) {
    EnterShop();
    // Two of these four rewards are skipped. The other two come out in reverse: the bow, given
    // last, is the first line with " x 2" and its rarity, and the coins follow with " x 70" and no
    // rarity.
    Reveal().Show(
        ChestOpeningController::Parameters{nullptr, {{"soft", 70}, {"", 1}, {"meadow", 1}, {"shortbow_wpn_2", 2}}});
    Step();
    EXPECT_FALSE(CanTap("Counters/Hard"));
    Tap("OpenChest");
    // Stepping frame by frame stops in the very frame in which Collect appears, which is the
    // moment the next check is about. The limit of 600 ends the loop if it does not come.
    for (int frame = 0; frame < 600 && !Sees("Collect"); ++frame) {
        Step();
    }
    EXPECT_FALSE(CanTap("Collect")) << "a tap that comes at once must not dismiss the list";

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->rewardText->Text().ends_with(" x 2"));
    EXPECT_TRUE(lines[0]->rarityText->Object().IsActiveSelf());
    EXPECT_TRUE(lines[1]->rewardText->Text().ends_with(" x 70"));
    EXPECT_FALSE(lines[1]->rarityText->Object().IsActiveSelf());
    Play("wait 0.5\naudit\ntap Collect\nexpect-no RewardReveal");

    // Shown again with no rewards, the reveal must carry over neither the lines nor the Collect
    // button of the first opening.
    Reveal().Show(ChestOpeningController::Parameters{});
    Play("wait 0.1\nexpect-no Collect\ntap OpenChest\nawait Collect");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ShopTest, TheOpenChestSettlesInItsPlaceAlsoWhenTheWindowIsResizedAsItMoves) {
    EnterShop();
    Reveal().Show(ChestOpeningController::Parameters{nullptr, {{"soft", 70}}});
    // The chest moves in the quarter of a second after it has burst open.
    Play("wait 0.5\ntap OpenChest\nwait 1.15\nsize 720x1680\nawait Collect");

    const SceneObject& chest = *Reveal().chestVisualParent->Object().Children().front();
    // The target is read after the resize, so the chest is compared with its place on the new
    // screen and not with the one it set out for.
    const Vec3 place = Reveal().chestEndPositionTarget->Object().Position();
    EXPECT_NEAR(chest.Position().x, place.x, 1);
    EXPECT_NEAR(chest.Position().y, place.y, 1);
}

TEST_F(ShopTest, ThePassIsReportedOnceAndOnlyWhenItWasBought) {
    EnterShop();
    std::vector<std::string> contexts;
    Service<EventDispatcher>().Add<PremiumPassPurchasedEvent>(
        *this, [&](const auto& event) { contexts.push_back(event.context); });

    // The purchase is cancelled first and then confirmed. A single "Shop" in the list at the end
    // shows that the cancelled one reported nothing.
    Play("tap ShopPass/BuyPass\nawait CancelPurchase\ntap CancelPurchase\nwait 0.5");
    EXPECT_FALSE(Service<SeasonRegistry>().HasPremium());
    Play("tap ShopPass/BuyPass\nawait ConfirmPurchase\ntap ConfirmPurchase\nwait 0.5");
    EXPECT_TRUE(Service<SeasonRegistry>().HasPremium());
    EXPECT_EQ(contexts, std::vector<std::string>{"Shop"});
}

TEST_F(ShopTest, AStoreThatNeverBecomesReadySellsNothingAndSaysSo) {
    // Set before the start, so that the store already meets this condition when it initialises.
    sdkConditions.storeInitializes = false;
    EnterShop();
    Play("audit\ntap ShopPass/BuyPass\nwait 0.5\nexpect-text Purchase Failed\ntap Okay\nexpect ShopPass");
    EXPECT_FALSE(Service<SeasonRegistry>().HasPremium());
}

TEST_F(ShopTest, TheCurrencyBarHasRoomForAnyBalance) {
    StartAs(Player::Middling);
    // From a million on, three digits are kept and the rest is cut off, not rounded: 99'999'999
    // reads 99.9M, and the largest int, 2'147'483'647, reads 2.14B and not 2.15B.
    const std::pair<int, std::string> cases[] = {
        {999'999, "999,999"},
        {1'000'000, "1.00M"},
        {99'999'999, "99.9M"},
        {888'000'000, "888M"},
        {std::numeric_limits<int>::max(), "2.14B"},
    };
    for (const auto& [balance, text] : cases) {
        SCOPED_TRACE(balance);
        for (const char* currency : {"soft", "hard", "energy"}) {
            SetBalance(currency, balance);
        }
        Play("wait 0.1\naudit\nexpect-text " + text);
    }
}

}  // namespace
}  // namespace quenvald
