/*
 * Checks the plain tooltip's arrow and the tooltip that lists a bundle. The arrow is measured
 * against the bubble's rectangle for several offsets. The bundle view is built once and shown
 * repeatedly with changing payouts, so the test also covers how its rows are taken over from one
 * showing to the next. Quantities turns the rows into one string, which lets a whole list be
 * compared at once.
 */
#include "screens/tooltips/tooltip.h"

#include "platform/text/label.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/loot_data.h"
#include "progression/gear/gear_registry.h"
#include "screens/tooltips/bundle_tooltip_controller.h"
#include "screens/tooltips/tooltip_layouts.h"
#include "support/menu_test.h"

namespace quenvald {
namespace {

class TooltipTest : public MenuTest {
protected:
    void SetUp() override { StartAs(Player::New); }

    static RectTransform& Target(const char* name) { return FindObject(name)->Get<RectTransform>(); }

    // Writes a row as its rarity if that label is active and as its amount otherwise, with "?" in
    // front if the question mark is shown and ";" behind. "?1 - 2;5;" is thus a row with a
    // question mark for one or two pieces and a plain row for 5.
    static std::string Quantities(const SceneObject& content) {
        std::string quantities;
        for (const auto* row : content.FindAllInChildren<TooltipRewardController>()) {
            const Label* text = row->rarityText->Object().IsActiveSelf() ? row->rarityText : row->quantityText;
            quantities += (row->questionMark->IsActiveSelf() ? "?" : "") + text->Text() + ";";
        }
        return quantities;
    }
};

TEST_F(TooltipTest, TheArrowIsOnTheEdgeThatFacesTheTarget) {
    struct Case {
        Vec2 offset;
        // Measured from the bubble's centre in half sizes. At offset {0, 1.5} the edge {0, -1} is
        // the middle of the side that looks back at the target, and {1, -0.7} is a point on a
        // side, off its middle.
        Vec2 edge;
        float degrees;
    };
    Tooltip& tooltip = FindObject("UICanvas")->FindDescendant("Tooltip")->Get<Tooltip>();
    for (const Case& c : {Case{{0, 1.5f}, {0, -1}, 0}, Case{{0, -1.5f}, {0, 1}, 180}, Case{{2, 0.05f}, {-1, 0}, -90},
                          Case{{-2, 1}, {1, -0.7f}, 90}}) {
        tooltip.Show(Target("TowerPicture"), "Words", c.offset);
        Step();
        const Rect bubble = tooltip.Transform().WorldRect();
        const SceneObject& arrow = tooltip.indicator->Object();
        EXPECT_LT(glm::distance(Vec2(arrow.Position()), bubble.Centre() + c.edge * bubble.Size() / 2.0f), 1)
            << c.degrees;
        EXPECT_EQ(arrow.LocalRotation(), c.degrees);
    }
}

TEST_F(TooltipTest, ABundleIsListedAsWhatIsCertainAndWhatMayDrop) {
    auto& view = Assemble([]() -> auto& { return AddBundleTooltip(*FindObject("PopUps")); });
    view.Construct(Service<GearRegistry>());
    const DataAsset* coins = Catalog().GetCurrencyTypeDataById("soft");

    LootTableData purse;
    // Whichever item is rolled, it is coins, so the purse counts as certain. The items of the
    // mixed table differ and are listed as what may drop.
    purse.items = {{1, {coins, 20}}, {1, {coins, 10}}, {1, {coins, 50}}};
    LootTableData mixed;
    mixed.items = {{1, {Catalog().GetGearById("cloak_armor_1"), 1}},
                   {1, {nullptr, 7}},
                   {1, {Catalog().GetCurrencyTypeDataById("hard"), 5}},
                   {1, {Catalog().GetGearById("ruby_ring_1"), 2}}};
    BundleData bundle;
    bundle.payouts = {{.bundlePayoutType = BundlePayoutType::Resource, .data = coins, .quantity = 1000},
                      {.data = &purse},
                      {.data = &mixed}};

    // In a corner, where the bubble has to give way.
    view.Show(bundle, Target("SettingsButton"));
    Play("wait 0.1\naudit");
    // The fixed 1,000 coins and the purse of 10 to 50 share one row. It runs from the smallest
    // single amount to the largest and does not add them up.
    EXPECT_EQ(Quantities(*view.containContent), "10 - 1,000;");
    // The two pieces of gear share a row from 1 to 2, the item without data is left out, and the 5
    // gems follow.
    EXPECT_EQ(Quantities(*view.chanceContent), "?1 - 2;5;");
    const Rect bubble = view.tooltip->Transform().WorldRect();
    EXPECT_GE(bubble.min.x, 0);
    EXPECT_LE(bubble.max.y, Target("SettingsButton").WorldRect().min.y);

    bundle.payouts = {{.data = &purse}};
    view.Show(bundle, Target("Play"));
    Play("wait 0.1\nexpect ContainHeader\nexpect-no ChanceHeader");
    EXPECT_EQ(Quantities(*view.containContent), "10 - 50;");
    // The first bundle needed three rows and this one shows a single one. The count stays at three
    // because rows are kept and used again.
    EXPECT_EQ(FindComponents<TooltipRewardController>().size(), 3U);

    // A single piece of gear says its rarity, not a bare "1".
    LootTableData fine;
    // Two different pieces of the same rarity, one of each, are gathered in one row.
    fine.items = {{1, {Catalog().GetGearById("cloak_armor_2"), 1}}, {1, {Catalog().GetGearById("ruby_ring_2"), 1}}};
    bundle.payouts = {{.data = &fine}};
    view.Show(bundle, Target("Play"));
    EXPECT_EQ(Quantities(*view.chanceContent), "?Fine;");
    bundle.payouts = {{.data = &purse}};
    view.Show(bundle, Target("Play"));
    EXPECT_EQ(Quantities(*view.containContent), "10 - 50;") << "a row that named a rarity counts coins again";
}

}  // namespace
}  // namespace quenvald
