/*
 * Works the gear tab: the grid of spare items, the slots, the details panel, and merging copies
 * into a better item. Each test starts a player whose coins and gear are set before the screen
 * opens, then taps through it and compares what is shown with the gear registry. The first bow is
 * worn from the start, so it counts among the copies but is not listed in the grid. A last test
 * checks how stat values are written.
 */
#include "framework/events/event_dispatcher.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/stat_data.h"
#include "progression/events/progression_events.h"
#include "progression/gear/gear_registry.h"
#include "progression/views/currency_button.h"
#include "screens/equipment/equipment_controller.h"
#include "screens/equipment/equipment_slot_controller.h"
#include "screens/gear_details/gear_stat_lines.h"
#include "screens/gear_widgets/gear_progress_bar.h"
#include "support/menu_test.h"

namespace quenvald {
namespace {

using Names = std::vector<std::string>;

class GearScreensTest : public MenuTest {
protected:
    // A player with the first bow in hand, so many coins and this gear besides.
    void OpenWith(int coins, const std::vector<GearInfo>& gear = {}) {
        // The setup runs as part of StartAs, before the gear tab is opened, so the screen is
        // filled with this gear from the outset.
        StartAs(Player::New, [&] {
            SetBalance("soft", coins);
            Gear().AddGears(gear);
        });
        Open("GearNav");
    }

    // Waits for the panel to finish opening before anything in it is tapped.
    void OpenDetails(std::string_view name) {
        Tap(name);
        Wait(0.4f);
    }

    static GearRegistry& Gear() { return Service<GearRegistry>(); }
    static EquipmentController& Screen() { return *FindComponent<EquipmentController>(); }
    // Counts worn and spare copies together. The registry must have a profile for the id, as the
    // result is used unchecked.
    static int Copies(std::string_view id) { return Gear().GetGearProfileById(id)->count; }

    // Follows the order of the tiles on screen, so comparing the result checks the sorting as well
    // as the contents.
    static Names Grid() {
        Names names;
        for (const auto& tile : Screen().inventoryContainer->Children()) {
            names.push_back(tile->name);
        }
        return names;
    }
};

TEST_F(GearScreensTest, TheGridListsSpareGearBestFirstAndFiltersIt) {
    // The acorn, with 0 copies, must not be listed, and neither must the worn bow. The others are
    // expected from the highest final number to the lowest: 3, 2, 1.
    OpenWith(0, {{"cloak_armor_1", 1}, {"ruby_ring_3", 1}, {"crescent_wpn_2", 2}, {"acorn_wpn_1", 0}});
    EXPECT_EQ(Grid(), (Names{"ruby_ring_3", "crescent_wpn_2", "cloak_armor_1"}));

    Tap("Filter_wpn");
    EXPECT_EQ(Grid(), Names{"crescent_wpn_2"});
    // Tapping an open slot filters the grid just as the filter buttons do. The locked charm slot
    // leaves the filter alone, although its own filter button works and finds nothing.
    Tap("Slot_armor");
    EXPECT_EQ(Grid(), Names{"cloak_armor_1"});
    Tap("Slot_charm");
    EXPECT_EQ(Grid(), Names{"cloak_armor_1"}) << "the slot is locked";
    Tap("Filter_charm");
    EXPECT_TRUE(Sees("EmptyNote"));
    Play("audit");
}

TEST_F(GearScreensTest, TheFirstBowCanBeTakenOffAndPutBackBeforeWeaponsDrop) {
    OpenWith(0);
    EXPECT_TRUE(Sees("Slot_ring//Lock"));
    EXPECT_TRUE(Reads("Clear Tower 1")) << "a locked slot says what opens it";
    OpenDetails("Slot_wpn");
    Tap("Remove");
    // Even after a pause the emptied slot must not show a lock, or the bow could not be put back.
    Wait(2);
    EXPECT_FALSE(Gear().HasWeaponEquipped());
    EXPECT_FALSE(Sees("Slot_wpn//Lock"));

    Tap("Equip");
    EXPECT_TRUE(Gear().HasWeaponEquipped());
    EXPECT_TRUE(Reads("Equipped!"));
    // The panel stays up for a moment to show its message. Remove is out of reach during that
    // time, so a quick second tap cannot take the bow off again.
    EXPECT_FALSE(CanTap("Remove"));
    Wait(1.1f);
    EXPECT_FALSE(Sees("GearDetails"));
    EXPECT_EQ(Grid(), Names{});
}

TEST_F(GearScreensTest, NewMarksGoWhenAnItemIsLookedAtOrTheTabIsLeft) {
    OpenWith(0, {{"cloak_armor_1", 1}, {"ruby_ring_1", 1}});
    OpenDetails("cloak_armor_1");
    // Taps near the edge of the screen, outside the panel, to close it. Only the item that was
    // opened loses its mark.
    TapAt({0.5f, 0.02f});
    EXPECT_FALSE(Sees("GearDetails"));
    EXPECT_FALSE(Sees("cloak_armor_1//New"));
    EXPECT_TRUE(Sees("ruby_ring_1//New"));

    // Swipes across to another tab, which clears the marks that are left.
    Drag({0.2f, 0.3f}, {0.9f, 0.3f});
    Wait(0.6f);
    EXPECT_FALSE(Gear().HasNewGears());
}

TEST_F(GearScreensTest, DetailsCompareWithWhatIsWornAndPreviewFromFourCopies) {
    OpenWith(1000, {{"crescent_wpn_1", 4}, {"shortbow_wpn_1", 2}});
    OpenDetails("crescent_wpn_1");
    EXPECT_TRUE(Sees("BaseStat/Better"));
    EXPECT_TRUE(Sees("BaseStat/Worse"));
    // The bracket holds the difference from the worn bow, which has none of this stat: 6 - 0 = +6.
    EXPECT_TRUE(Reads("6 (+6)"));
    EXPECT_TRUE(Reads("Critical chance +5%"));
    Play("audit");
    Tap("GearDetails//Close");

    OpenDetails("Slot_wpn");
    // A worn item is not compared with itself. With the first bow and two more there are 3 copies,
    // enough to merge.
    EXPECT_FALSE(Sees("BaseStat/Better") || Sees("BaseStat/Worse") || Reads("(+"));
    EXPECT_TRUE(CanTap("Merge"));
}

TEST_F(GearScreensTest, AMergeIsPaidOnceCelebratedAndLeftShowingTheNewItem) {
    // The next merge costs 600, which the player has only until the first is paid.
    OpenWith(700, {{"shortbow_wpn_1", 3}, {"shortbow_wpn_2", 2}});
    std::vector<GearUpgradeEvent> events;
    Service<EventDispatcher>().Add<GearUpgradeEvent>(*this, [&](const GearUpgradeEvent& e) { events.push_back(e); });
    OpenDetails("Slot_wpn");
    Tap("Merge");
    // The merge takes 150 of the 700 coins and 3 of the 4 copies, and gives one copy of the better
    // bow, its third.
    EXPECT_EQ(Balance("soft"), 550);
    EXPECT_EQ(Copies("shortbow_wpn_1"), 1);
    EXPECT_EQ(Copies("shortbow_wpn_2"), 3);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].gearId, "shortbow_wpn_2");
    EXPECT_EQ(events[0].costResult.CostInfos().at(0).quantity, 150);

    Wait(0.9f);
    // The bar still shows the 4 copies from before the merge. The tap that follows comes too early
    // to dismiss the celebration, which must still reach its closing prompt.
    EXPECT_TRUE(Reads("4/3"));
    TapAt({0.5f, 0.5f});
    Play("wait 3\nexpect-text Tap to continue\naudit\ntap GearCelebration/Continue\nexpect-no GearCelebration");
    EXPECT_TRUE(Reads("Copies 3/3"));
    // The 550 coins left are short of the 600 for the next merge, so its price is written in red.
    EXPECT_TRUE(FindObject("Merge")->Get<CurrencyButton>().costText->Text().starts_with("<color=#FF0000>"));
    EXPECT_EQ(Gear().EquippedGearProfiles().at(0)->id, "shortbow_wpn_2");
}

TEST_F(GearScreensTest, AShortfallAsksForGemsAndMergesNothingMeanwhile) {
    OpenWith(100, {{"shortbow_wpn_1", 2}});
    SetBalance("hard", 500);
    OpenDetails("Slot_wpn");
    Tap("Merge");
    Wait(0.4f);
    EXPECT_TRUE(Sees("NotEnoughCurrency"));
    // Still the worn bow and the two added: nothing is merged while the offer of an exchange is
    // open.
    EXPECT_EQ(Copies("shortbow_wpn_1"), 3);
}

TEST_F(GearScreensTest, TheBestRarityHasAFullBarAndNothingToBuy) {
    StartAs(Player::Maxed);
    Open("GearNav");
    EXPECT_EQ(Screen().slots[0]->gearProgressBar->Object().FindDescendant("Fill")->Get<Image>().fillAmount, 1);
    // The ring has to be scrolled to, so the first tile is out of reach until equipping brings the
    // grid back to its top.
    Play("audit\nscroll-to thorn_ring_1\ntap thorn_ring_1\nwait 0.4\ntap Equip\nwait 1.2");
    EXPECT_TRUE(CanTap(Grid().front())) << "equipping scrolls back to the top";

    OpenDetails("Slot_wpn");
    EXPECT_TRUE(Sees("MaxedOut"));
    EXPECT_FALSE(Sees("Merge") || Sees("GearDetails//Copies"));
    Play("audit");
}

TEST(FormatStatValueTest, CutsOffFractionsButNotRoundingErrors) {
    const struct {
        bool isPercentage;
        float value;
        const char* text;
    } cases[] = {{true, 0, "-"}, {true, 0.255f, "25%"}, {true, 0.08f - 0.05f, "3%"}, {false, 7.9f, "7"}};
    for (const auto& [isPercentage, value, text] : cases) {
        StatTypeData stat;
        stat.isPercentage = isPercentage;
        EXPECT_EQ(FormatStatValue(stat, value), text);
    }
}

}  // namespace
}  // namespace quenvald
