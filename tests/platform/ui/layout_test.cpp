/*
 * Builds small element trees on a test canvas, lets the layout run, and compares the rectangles
 * that come out with ones worked out by hand. Most tests pass through Step, which runs a frame;
 * LayOutNow lays out one tree at once, without a frame. Covers takes the lower left and upper
 * right corners in canvas units, with y pointing up. The canvas is 720 by 1280 units until a test
 * changes the screen.
 */
#include "platform/ui/layout.h"

#include "platform/ui/ui_tweens.h"
#include "support/ui_test.h"

namespace quenvald {
namespace {

using RectTransformTest = UiTest;
using LayoutTest = UiTest;

// Wraps like a text, in lines of 20 units.
struct Paragraph final : Graphic {
    explicit Paragraph(float unwrapped) : length(unwrapped) {}
    float PreferredWidth() const override { return length; }
    // A begun line counts in full: 700 units in a width of 200 make 3.5 lines, so 4 lines and a
    // height of 80.
    float PreferredHeight(float width) const override { return 20 * std::ceil(length / width); }
    void Draw(const GraphicContext&) const override {}
    float length;
};

RectTransform& Box(SceneObject& parent, Vec2 size) {
    return AddElement(parent, "Box").SetSize(size);
}

TEST_F(RectTransformTest, PlacementsFollowTheScreenWhenItGrowsTaller) {
    // The insets run left, top, right, bottom: on the taller canvas the panel ends at 720 - 30 =
    // 690 and 1680 - 20 = 1660.
    auto& panel = AddElement(canvas, "Panel").Fill({10, 20, 30, 40});
    auto& title = AddElement(panel, "Title").Place(Anchor::Top, {0, -10}, {200, 50});
    auto& badge = AddElement(panel, "Badge").PlaceCentre(Anchor::TopRight, {0, 0}, {20, 20});
    auto& footer = AddElement(panel, "Footer").DockBottom(100, Insets::All(5));
    auto& side = AddElement(panel, "Side").DockRight(50, Insets::All(5));
    EXPECT_TRUE(Covers(title, {250, 1200}, {450, 1250}));

    // The canvas stays 720 units wide and only its height follows the screen: 2520 / 1080 * 720 =
    // 1680.
    App().screen.size = {1080, 2520};
    Step();
    EXPECT_TRUE(Covers(panel, {10, 40}, {690, 1660}));
    EXPECT_TRUE(Covers(title, {250, 1600}, {450, 1650}));
    EXPECT_TRUE(Covers(badge, {680, 1650}, {700, 1670}));
    EXPECT_TRUE(Covers(footer, {15, 45}, {685, 145}));
    EXPECT_TRUE(Covers(side, {635, 45}, {685, 1655}));

    // A new pivot changes the point a rectangle is described by, not where it lies, so neither the
    // panel nor its child may move.
    panel.SetPivot(Anchor::BottomLeft);
    EXPECT_TRUE(Covers(panel, {10, 40}, {690, 1660}));
    EXPECT_TRUE(Covers(title, {250, 1600}, {450, 1650}));
}

TEST_F(RectTransformTest, AMovedObjectStaysMovedAndANewParentKeepsWhatItIsAskedTo) {
    auto& hand = AddElement(canvas, "Hand").Place(Anchor::TopLeft, {0, 0}, {10, 10});
    hand.Object().SetPosition({100, 1000, 0});
    Step();
    // The anchor is the top left corner of the canvas, so a world height of 1000 reads as 1000 -
    // 1280 = -280.
    EXPECT_EQ(hand.AnchoredPosition(), Vec2(100, -280));

    auto& panel = AddElement(canvas, "Panel").Place(Anchor::BottomLeft, {0, 0}, {400, 400});
    // Without a Keep argument the world position survives the change of parent, and the anchored
    // position has to give way.
    hand.Object().SetParent(&panel.Object());
    EXPECT_TRUE(Covers(hand, {100, 990}, {110, 1000}));

    hand.SetAnchoredPosition({5, -5});
    // Here the offset of 5, -5 survives instead and is now measured from the canvas corner, which
    // puts the top edge at 1280 - 5 = 1275.
    hand.Object().SetParent(&canvas, SceneObject::Keep::LocalPlacement);
    EXPECT_TRUE(Covers(hand, {5, 1265}, {15, 1275}));
}

TEST_F(LayoutTest, ARowSharesOutWhatIsLeftAndSkipsThoseThatTakeNoRoom) {
    auto& row = AddElement(canvas, "Row").Place(Anchor::BottomLeft, {0, 0}, {500, 100});
    row.Add<RowLayout>(10.0f, Anchor::Left, Insets::All(20));
    auto& backdrop = AddElement(row, "Backdrop").Fill();
    // Without this the backdrop would take a slot in the row instead of filling it behind the
    // others.
    backdrop.Add<LayoutElement>().ignoreLayout = true;
    auto& icon = Box(row, {40, 40});
    Box(row, {99, 99}).Object().SetActive(false);
    auto& middle = Box(row, {1, 1});
    middle.Add<LayoutElement>().flexible = {1, 1};
    auto& end = Box(row, {60, 20});
    Step();
    EXPECT_TRUE(Covers(backdrop, {0, 0}, {500, 100}));
    EXPECT_TRUE(Covers(icon, {20, 30}, {60, 70}));
    // The width left over is 500 less 40 of padding, 100 for the fixed boxes and 20 for two gaps,
    // which is 340. The inactive box gets neither room nor a gap.
    EXPECT_TRUE(Covers(middle, {70, 20}, {410, 80}));
    EXPECT_TRUE(Covers(end, {420, 40}, {480, 60}));

    row.SetWidth(300);
    // No frame passes between Destroy and LayOutNow, so a destroyed member must already be left
    // out: 300 - 40 - 60 - 10 = 190 units remain for the middle.
    icon.Object().Destroy();
    LayOutNow(row);
    EXPECT_TRUE(Covers(middle, {20, 20}, {210, 80}));
}

// Widths have to be settled from the panel inwards before heights can be summed outwards, because
// the height of the text depends on the width the row leaves it.
TEST_F(LayoutTest, NestedGroupsGrowAndShrinkWithWrappingTextInOneFrame) {
    auto& panel = AddElement(canvas, "Panel").Place(Anchor::BottomLeft, {0, 0}, {320, 0});
    panel.Add<ColumnLayout>(5.0f, Anchor::Top, Insets::All(10)).stretchAcross = true;
    panel.Add<SizeToContent>(Fit::Height);
    auto& line = AddElement(panel, "Line");
    line.Add<RowLayout>();
    line.Add<SizeToContent>(Fit::Height);
    Box(line, {100, 30});
    auto& text = AddElement(line, "Text");
    auto& paragraph = text.Add<Paragraph>(700.0f);
    text.Add<SizeToContent>(Fit::Height);
    text.Add<LayoutElement>().flexible.x = 1;
    auto& footer = Box(panel, {1, 50});
    Step();
    // The text gets 300 - 100 = 200 units and so 80 of height. The panel adds up to 10 + 80 + 5 +
    // 50 + 10 = 155.
    EXPECT_TRUE(Covers(panel, {0, 0}, {320, 155}));
    EXPECT_TRUE(Covers(text, {110, 65}, {310, 145}));

    // Nothing tells the layout of this change, so the next frame must find it. One line of text is
    // lower than the box of 30, which now sets the height of the row: 10 + 30 + 5 + 50 + 10 = 105.
    paragraph.length = 50;
    Step();
    EXPECT_TRUE(Covers(panel, {0, 0}, {320, 105}));
    EXPECT_TRUE(Covers(footer, {10, 10}, {310, 60}));
}

TEST_F(LayoutTest, AGridWrapsAndCanBeMeasuredBeforeItIsShown) {
    auto& area = AddElement(canvas, "Grid").Place(Anchor::BottomLeft, {0, 0}, {340, 0});
    area.Object().SetActive(false);
    auto& grid = area.Add<GridLayout>(Vec2(100, 50), Vec2(10));
    area.Add<SizeToContent>(Fit::Height);
    RectTransform* last = nullptr;
    for (int i = 0; i < 4; ++i) {
        last = &Box(area, {1, 1});
    }
    // The grid is inactive and no frame has run, yet its height must be right. Three cells with
    // gaps need 320 of the 340 units and a fourth would need 430, so there are two rows: 50 + 10 +
    // 50 = 110.
    LayOutNow(area);
    EXPECT_EQ(area.Height(), 110);
    EXPECT_TRUE(Covers(*last, {10, 0}, {110, 50}));

    // By default a short row starts where the full rows do, at (340 - 320) / 2 = 10. Now it is
    // centred by itself, at (340 - 100) / 2 = 120.
    grid.alignShortRow = true;
    LayOutNow(area);
    EXPECT_TRUE(Covers(*last, {120, 0}, {220, 50}));
}

TEST_F(LayoutTest, ATweenedMemberIsLeftAloneUntilItsSlotChanges) {
    auto& column = AddElement(canvas, "Column").Place(Anchor::BottomLeft, {0, 0}, {100, 300});
    column.Add<ColumnLayout>();
    auto& first = Box(column, {100, 100});
    auto& second = Box(column, {100, 100});
    Step();
    TweenAnchoredPosition(second, second.AnchoredPosition() + Vec2(50, 0), 0.1f);
    // The wait outlasts the tween, so the frames after its end also show that the column does not
    // pull the member back.
    Wait(0.5f);
    EXPECT_TRUE(Covers(second, {50, 100}, {150, 200}));

    // With the first box gone the slot of the second moves up by 100, and the column places it
    // afresh, dropping the offset of 50.
    first.Object().SetActive(false);
    Step();
    EXPECT_TRUE(Covers(second, {0, 200}, {100, 300}));
}

}  // namespace
}  // namespace quenvald
