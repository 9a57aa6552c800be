/*
 * Tries the small helpers for time, delayed calls, canvases, child removal, lists, colours and box
 * collisions. The tests on the fixture use its clock, objects or canvas, with Step moving the
 * frames on where work is put off. The others call plain functions and compare the results.
 */
#include "framework/utilities/collision_utils.h"
#include "framework/utilities/color_constants.h"
#include "framework/utilities/list_utils.h"
#include "framework/utilities/rect_transform_extensions.h"
#include "framework/utilities/routine_utils.h"
#include "framework/utilities/tag_id.h"
#include "framework/utilities/time_utils.h"
#include "framework/utilities/transform_utils.h"
#include "support/log_watch.h"
#include "support/ui_test.h"

namespace quenvald {
namespace {

using UtilitiesTest = UiTest;

class Owner final : public Component {};

TEST_F(UtilitiesTest, TimestampsKeepWholeSeconds) {
    // The clock stands at 18:04:59.75. The text drops the fraction but the elapsed time keeps it,
    // so a stamp of 18:05:00 lies 0.25 seconds ahead and gives -0.25.
    clock.now = *DateTime::ParseIso("2021-03-07T18:04:59Z") + TimeSpan::FromSeconds(0.75);
    EXPECT_EQ(TimeUtils::GetFormattedNow(), "03/07/2021 18:04:59");
    EXPECT_EQ(TimeUtils::GetElapsedTime("03/07/2021 18:05:00").TotalSeconds(), -0.25);
    EXPECT_THROW(TimeUtils::GetElapsedTime("13/07/2021 18:05:00"), std::invalid_argument);
}

TEST(Utilities, CountdownsShowTheirLargestUnits) {
    // Fractions are cut, not rounded, and from one day on the minutes vanish: 190800 seconds are 2
    // days and 18000 seconds, shown as 2D 5H.
    const std::pair<double, const char*> cases[] = {
        {-5, "00:00"},      {245.9, "04:05"}, {3599, "59:59"},   {3600, "1:00:00"},
        {11229, "3:07:09"}, {86400, "1D 0H"}, {190800, "2D 5H"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeUtils::GetTimeString(TimeSpan::FromSeconds(seconds)), text);
    }
}

TEST(Utilities, AClockShowsHoursFromTheFirstHourOnAndNeverDays) {
    // Hours run on past a day: 93784 seconds are 26 hours and 184 seconds, hence 26:03:04.
    const std::pair<double, const char*> cases[] = {
        {-5, "00:00"},     {59.9, "00:59"},     {3599.9, "59:59"},   {3600, "1:00:00"},
        {7384, "2:03:04"}, {86399, "23:59:59"}, {86400, "24:00:00"}, {93784, "26:03:04"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeUtils::GetClockString(TimeSpan::FromSeconds(seconds)), text) << seconds;
    }
}

TEST_F(UtilitiesTest, DelayedCallbacksCountThisFrameAndEndWithTheirOwner) {
    auto& owner = NewObject().Add<Owner>();
    std::string calls;
    // Zero frames call back at once, inside the call itself, whereas the zero-second wait below
    // needs a step.
    for (const int frames : {0, 1, 2, 3}) {
        RoutineUtils::WaitForFrames(
            frames, [&calls, frames] { calls += std::to_string(frames); }, owner);
    }
    RoutineUtils::WaitForTime(
        0, [&calls] { calls += 't'; }, owner);
    EXPECT_EQ(calls, "0");
    Step();
    EXPECT_EQ(calls, "0t1");
    Step();
    EXPECT_EQ(calls, "0t12");
    // The three-frame call is due in the next step and is lost with its inactive owner.
    owner.Object().SetActive(false);
    Step();
    EXPECT_EQ(calls, "0t12");
}

TEST_F(UtilitiesTest, AnElementInFrontTakesTheTapUntilItIsPutBack) {
    SceneObject& below = NewButton(canvas, "Below").Object();
    NewButton(canvas, "Above");
    RectTransformExtensions::BringToFront(below, 5);
    RectTransformExtensions::BringToFront(below, 6);
    Step();
    TapAt({0.5f, 0.5f});
    RectTransformExtensions::RemoveCanvas(below);
    RectTransformExtensions::RemoveCanvas(below);
    Step();
    TapAt({0.5f, 0.5f});
    EXPECT_EQ(TakeClicks(), (Names{"Below", "Above"}));
}

TEST_F(UtilitiesTest, RemovingAllChildrenSparesLaterOnes) {
    SceneObject& parent = NewObject();
    parent.AddChild("First");
    parent.AddChild("Second");
    TransformUtils::RemoveAllChildren(parent);
    // Added before the step, so it would go too if the removal looked up the children only at the
    // end of the frame.
    parent.AddChild("Later");
    Step();
    ASSERT_EQ(parent.ChildCount(), 1U);
    EXPECT_EQ(parent.Child(0).name, "Later");
}

TEST(Utilities, FindsTheFirstEqualElement) {
    const std::vector<std::string> tags{"Block", "Agent", "Agent"};
    EXPECT_EQ(ListUtils::FindIndex(tags, TagId::Agent), 1);
    EXPECT_EQ(ListUtils::FindIndex(tags, TagId::Bullet), -1);
}

TEST(Utilities, ColoursText) {
    EXPECT_EQ(ColorConstants::AddColorToText("10", ColorConstants::FromHex("#ff000080")), "<color=#FF0000>10</color>");
    const LogWatch log;
    EXPECT_EQ(ColorConstants::FromHex("FFF8E0"), White);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(CollisionUtilsTest, ABoxLeavesAnObstacleByTheShortestWayOrTheWayItCame) {
    const Rect wall{{0, 0}, {10, 10}};
    // Overlaps the wall by 1 across and 2 upwards, so left by 1 is the shortest way out.
    const Rect corner{{-3, 8}, {1, 12}};
    const Rect inside{{4, 7}, {6, 9}};
    const Rect touching{{10, 0}, {12, 2}};

    EXPECT_EQ(CollisionUtils::PushOut(corner, wall), Vec2(-1, 0));
    EXPECT_EQ(CollisionUtils::PushOut(inside, wall), Vec2(0, 3));
    EXPECT_FALSE(CollisionUtils::PushOut(touching, wall));

    // Going back up needs 2 and the result passes that slightly; the inner box would need 6 to the
    // left but goes back no more than its step of 1.
    EXPECT_EQ(CollisionUtils::StepBack(corner, wall, {0, -24}), Vec2(0, 2.25f));
    EXPECT_EQ(CollisionUtils::StepBack(inside, wall, {1, 0}), Vec2(-1, 0));
    EXPECT_FALSE(CollisionUtils::StepBack(touching, wall, {1, 0}));
}

}  // namespace
}  // namespace quenvald
