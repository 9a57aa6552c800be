/*
 * Drives a paged menu with a scrolling list inside it, to check that the two share one finger:
 * sideways movement turns pages, upward and downward movement scrolls, and a short shaky one is
 * still a tap. The fixture builds the menu once for each test and writes page events to a string,
 * "to" when a turn starts and "at" when it arrives. Page numbers start at 1 there and in the calls
 * of the menu, while defaultPageIndex starts at 0.
 */
#include "platform/ui/layout.h"
#include "platform/ui/paged_menu.h"
#include "platform/ui/scroll_view.h"
#include "support/ui_test.h"

namespace quenvald {
namespace {

// Three pages that open on the middle one, which holds a list of 50 rows, each 100 units tall.
class ScrollingTest : public UiTest {
protected:
    ScrollingTest() {
        menu.AddPage("One");
        list = &AddElement(menu.AddPage("Two"), "List").Fill().Add<ScrollView>();
        NewButton(menu.AddPage("Three"), "Play");
        menu.defaultPageIndex = 1;
        list->Content().Add<ColumnLayout>().stretchAcross = true;
        list->Content().Add<SizeToContent>(Fit::Height);
        for (int i = 0; i < 50; ++i) {
            NewButton(list->Content(), std::to_string(i));
        }
        // Lays everything out and opens the first page before the events are subscribed, so that
        // what happens here does not show up in heard.
        Step();
        menu.onPageChangeStarted.Subscribe(*this, [this](int page) { heard += "to" + std::to_string(page) + " "; });
        menu.onPageChanged.Subscribe(*this, [this](int page) { heard += "at" + std::to_string(page) + " "; });
    }

    // Zero at the top of the list, growing as the content moves up. Negative values lie beyond the
    // top.
    float Scrolled() const { return list->Content().AnchoredPosition().y; }
    // Children shift when a row is destroyed, so an index names a place in the list and not a
    // fixed button.
    RectTransform& Row(std::size_t index) const { return list->Content().Object().Child(index).Get<RectTransform>(); }

    // The farthest scroll: 50 rows of 100 units less the height of the view, 3720. Tests that add
    // or remove a row correct it by 100.
    static constexpr float Range = 5000 - 1280;
    // Initialized before the constructor body runs, which already uses it, and after the base
    // class, which provides the canvas.
    PagedMenu& menu = AddElement(canvas, "Menu").Fill().Add<PagedMenu>();
    ScrollView* list = nullptr;
    std::string heard;
};

TEST_F(ScrollingTest, AShakyTapClicksButADragScrollsAndCoastsEvenInAPause) {
    // With game time stopped, coasting has to run on unscaled time.
    Time::SetScale(0);
    Drag(At(360, 1230), At(365, 1238));
    EXPECT_EQ(TakeClicks(), Names{"0"});

    Drag(At(360, 300), At(360, 600));
    const float atRelease = Scrolled();
    EXPECT_NEAR(atRelease, 300, 40);
    Wait(0.2f);
    EXPECT_GT(Scrolled(), atRelease + 100);

    // Touching a coasting list only stops it; the row under the finger must not be clicked.
    TapAt({0.5f, 0.5f});
    const float caught = Scrolled();
    Wait(1);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_EQ(TakeClicks(), Names{});
    EXPECT_EQ(heard, "");
}

TEST_F(ScrollingTest, ItSpringsBackFromBeyondEitherEndAndWhenRowsGo) {
    Press(At(360, 1000));
    Move(At(360, 400));
    // The finger pulls 600 units past the top, but the list resists and follows less than half of
    // the way.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -300);
    Release();
    Wait(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    // The normalized position is 0 at the bottom, so this leaves 0.05 * 3720 = 186 units to go,
    // and the drag of 800 overshoots the end.
    list->SetNormalizedPosition(0.05f);
    Drag(At(360, 200), At(360, 1000), 4);
    Wait(2);
    EXPECT_NEAR(Scrolled(), Range, 0.01f);

    Row(0).Object().Destroy();
    Wait(1);
    EXPECT_NEAR(Scrolled(), Range - 100, 0.01f);
}

TEST_F(ScrollingTest, TheWheelAndCodeMoveItWithinItsEnds) {
    // The wheel takes its place in pixels, not in fractions of the screen as the other helpers do.
    App().pointer.TurnWheel(-100, App().screen.size / 2.0f);
    Wait(1);
    EXPECT_NEAR(list->NormalizedPosition(), 0, 0.001f);

    list->ScrollTo(Row(20), Anchor::Top);
    EXPECT_TRUE(Covers(Row(20), {0, 1180}, {720, 1280}));
    // About 13 of the 51 or fewer rows fit into 1280 units, so the survey must leave out those
    // that are scrolled away.
    EXPECT_LT(Survey().Entries().size(), 20u);
    EXPECT_FALSE(Tap(Row(19)));

    // The rows that make room for this position are new in the same frame.
    NewButton(list->Content(), "New");
    list->Content().SetAnchoredPosition({0, 9999});
    Step();
    EXPECT_NEAR(Scrolled(), Range + 100, 0.01f);
}

TEST_F(ScrollingTest, ASidewaysDragInTheListTurnsOnePageIfItIsLongOrQuick) {
    struct Case {
        float distance;
        int frames;
        int page;
    };
    // A slow drag of 100 units falls back to page 2. One of 300 turns the page even when slow, and
    // one of 100 does so when it takes 5 frames.
    for (const Case& swipe : {Case{-100, 60, 2}, {-300, 90, 3}, {-100, 5, 3}, {100, 5, 1}}) {
        menu.JumpToPage(2);
        Drag(At(360, 640), At(360 + swipe.distance, 660), swipe.frames);
        Wait(0.5f);
        EXPECT_EQ(menu.CurrentPage(), swipe.page) << swipe.distance << " in " << swipe.frames;
        EXPECT_TRUE(Covers(menu.Page(swipe.page).Get<RectTransform>(), {0, 0}, {720, 1280}));
    }
    // Page 1 is open after the last case, and there is nothing before it to turn to. The slight
    // rise of 20 units in the swipes has not scrolled the list either.
    Drag(At(100, 640), At(700, 640));
    EXPECT_EQ(menu.CurrentPage(), 1);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(TakeClicks(), Names{});
}

TEST_F(ScrollingTest, AHeaderClickWorksUnderTheSwipeLockAndReportsArrivalWithThePageInPlace) {
    menu.swipeLocked = true;
    Drag(At(600, 640), At(100, 400));
    // Page 2 is already open and there is no page 4, so neither click starts a turn.
    menu.ClickHeader(2);
    menu.ClickHeader(4);
    Wait(0.5f);
    EXPECT_EQ(heard, "");

    float position = 0;
    Vec3 seenAt(0);
    menu.onPositionChanged.Subscribe(*this, [&](float normalized) { position = normalized; });
    // Records where the button of page 3 is during the event itself, to show that the page is
    // already in place when listeners hear of it.
    menu.onPageChanged.Subscribe(*this, [&] { seenAt = FindObject("Play")->Position(); });
    menu.ClickHeader(1);
    Step(3);
    // Changes the target in the middle of the turn. Page 1 is then never reported as reached.
    menu.ClickHeader(3);
    Wait(0.5f);
    EXPECT_EQ(heard, "to1 to3 at3 ");
    EXPECT_EQ(position, 1);
    EXPECT_EQ(seenAt, Vec3(360, 640, 0));
    EXPECT_FALSE(Survey().IsOnScreen(menu.Page(2)));
}

}  // namespace
}  // namespace quenvald
