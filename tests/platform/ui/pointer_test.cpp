/*
 * Sends taps, presses and drags to a test canvas and checks which control reacts, from the choice
 * of what is hit up to the values of toggles and sliders. The fixture collects the names of
 * clicked buttons, and TakeClicks hands them over and empties the list, so each check sees what
 * was clicked since the last one. Survey answers what is on screen and where it can be tapped.
 * Unless moved or resized, a button is 100 by 100 units in the middle of the canvas, which is why
 * so many taps go there.
 */
#include <functional>

#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/ui_test.h"

namespace quenvald {
namespace {

using HitTest = UiTest;
using PressTest = UiTest;
using ControlTest = UiTest;

// Pointer positions are fractions of the screen; At turns canvas units into them.
constexpr Vec2 Middle{0.5f};

// Writes what it hears into one string, so that a test can check the order and the number of calls
// together.
struct Listener final : Component, PressHandler {
    void PointerDown(const PointerEvent&) override { heard += "down "; }
    void PointerUp(const PointerEvent&) override { heard += "up "; }
    std::string heard;
};

TEST_F(HitTest, ARaisedButtonIsReachedThroughABlockerUntilItIsLowered) {
    SceneObject& button = NewButton(canvas, "Play").Object();
    AddElement(canvas, "Blocker").Fill().Add<HitArea>();
    EXPECT_FALSE(Tap(button));
    // Being covered does not count as being off screen; only the tap fails.
    EXPECT_TRUE(Survey().IsOnScreen(button));

    // The higher sort order alone does not make the button reachable. It also needs a Raycaster of
    // its own, now that it sits on its own canvas.
    button.Add<Canvas>(1000);
    EXPECT_FALSE(Tap(button));
    button.Add<Raycaster>();
    EXPECT_TRUE(Tap(button));
    EXPECT_TRUE(Covers(button.Get<RectTransform>(), {310, 590}, {410, 690}));

    button.Get<Raycaster>().RemoveComponent();
    button.Get<Canvas>().RemoveComponent();
    // This tap lands on the blocker again, so the single click in the list is the one from the
    // successful Tap above.
    TapAt(Middle);
    EXPECT_EQ(TakeClicks(), Names{"Play"});
}

TEST_F(HitTest, FollowsSortOrderClipsGroupsAndPadding) {
    auto& system = AddCanvas(SceneRoot(), "System", 5);
    // This canvas is made later but has the lower sort order, 1 against 5, so its button lies
    // beneath the window and catches what the window lets through.
    NewButton(AddCanvas(SceneRoot(), "Later", 1).Object(), "Back").Transform().Fill();
    auto& window = AddElement(system.Object(), "Window").SetSize({300, 60});
    auto& group = window.Add<CanvasGroup>();
    window.Add<RectClip>();
    // On a HitArea the insets widen the target: the button reaches from 310 to 410 and can be hit
    // from 290 to 430. The clip of the window still cuts it off above 670.
    NewButton(window, "Front").Object().Add<HitArea>(Insets::All(20));

    // The second point is inside the widened edge at 430 and the third outside it. The fourth is
    // within the widened area but above the clip, so it falls through to the button behind.
    for (const Vec2 place : {Middle, At(425, 640), At(435, 640), At(360, 680)}) {
        TapAt(place);
    }
    EXPECT_EQ(TakeClicks(), (Names{"Front", "Front", "Back", "Back"}));

    // A group that is not interactable still stops the tap, so the button behind hears nothing
    // either. Only with blocksTaps off does the tap pass through.
    group.interactable = false;
    TapAt(Middle);
    EXPECT_EQ(TakeClicks(), Names{});
    group.blocksTaps = false;
    TapAt(Middle);
    EXPECT_EQ(TakeClicks(), Names{"Back"});
}

TEST_F(HitTest, TapTargetsAreThoseThatReactAndTheirPointsReachThem) {
    NewButton(canvas, "Covered");
    NewButton(canvas, "Backdrop").Transform().Fill();
    // The panel leaves a margin of 60 units in which the backdrop can still be tapped. The centre
    // of the backdrop is covered, so its point has to come from that margin.
    auto& panel = AddElement(canvas, "Panel").Fill(Insets::All(60));
    panel.Add<HitArea>();
    NewButton(panel, "Locked").SetInteractable(false);
    // The centre of this button is at 640 + 900 = 1540, above the canvas.
    NewButton(panel, "Outside").Transform().SetAnchoredPosition({0, 900});
    NewButton(panel, "Close").Transform().SetAnchoredPosition({0, 200});

    std::vector<Vec2> points;
    for (const TapTarget& target : Survey().TapTargets()) {
        points.push_back(target.point);
    }
    EXPECT_EQ(points.size(), 2u);
    // Tapping the reported points proves that they reach their own buttons and not something that
    // lies above them.
    for (const Vec2 point : points) {
        TapAt(At(point.x, point.y));
    }
    EXPECT_EQ(TakeClicks(), (Names{"Backdrop", "Close"}));
}

TEST_F(HitTest, WhatIsHiddenInAnyWayIsNotOnScreen) {
    const std::vector<std::function<void(RectTransform&)>> ways{
        [](RectTransform& holder) { holder.Object().SetActive(false); },
        [](RectTransform& holder) { holder.Add<CanvasGroup>().alpha = 0; },
        [](RectTransform& holder) { holder.Object().SetLocalScale(0); },
        [](RectTransform& holder) {
            // The centre moves to 360 + 420 = 780, so the button starts at 730, just past the
            // right edge at 720.
            holder.SetAnchoredPosition({420, 0});
        },
        [](RectTransform& holder) { holder.SetHeight(0).Add<RectClip>(); },
    };
    for (const auto& hide : ways) {
        // A fresh holder is seen on screen first, so that the check after hiding can only be due
        // to the way being tried.
        auto& holder = AddElement(canvas, "Holder");
        NewButton(holder, "Button");
        EXPECT_TRUE(Survey().IsOnScreen(holder));
        hide(holder);
        // The loop variable refers to the element itself, so the difference of the addresses is
        // its index.
        EXPECT_FALSE(Survey().IsOnScreen(holder)) << "way " << &hide - ways.data();
    }
}

TEST_F(PressTest, AnInterruptedPressIsReleasedButMakesNoClick) {
    const std::vector<std::function<void(Button&)>> interruptions{
        [&](Button&) {
            // Leaves the button with the finger still down.
            Move({0.1f, 0.1f});
        },
        [&](Button&) { App().pointer.Cancel(); },
        [&](Button& button) { button.SetInteractable(false); },
        [&](Button& button) { button.Object().Destroy(); },
        [&](Button& button) {
            // The button is active again before the next frame, so looking at its state once a
            // frame would miss the interruption.
            button.Object().SetActive(false);
            button.Object().SetActive(true);
        },
    };
    for (const auto& interrupt : interruptions) {
        SCOPED_TRACE(&interrupt - interruptions.data());
        Button& button = NewButton(canvas, "Button");
        int releases = 0;
        button.onReleased.Subscribe(*this, [&] { ++releases; });
        Press(Middle);
        // An ASSERT, as the counts below would mean nothing if the press had never begun.
        ASSERT_TRUE(button.IsPressed());
        interrupt(button);
        Step();
        Release();
        // The button may be destroyed by now, so only the local count and the clicks kept by the
        // fixture are read.
        EXPECT_EQ(releases, 1);
        EXPECT_EQ(TakeClicks(), Names{});
    }
}

TEST_F(PressTest, AHandlerBesideALockedButtonHearsThePressUnlessItIsDisabled) {
    Button& button = NewButton(canvas, "Locked");
    button.SetInteractable(false);
    auto& listener = button.Object().Add<Listener>();
    TapAt(Middle);
    listener.SetComponentEnabled(false);
    TapAt(Middle);
    // Only the first tap is heard: a locked button does not silence its neighbour, but a disabled
    // component gets no events.
    EXPECT_EQ(listener.heard, "down up ");
    EXPECT_EQ(TakeClicks(), Names{});
}

TEST_F(PressTest, AButtonMayLoadASceneWhenPressedOrClicked) {
    TheWorld().DefineScene("Next", [this](SceneObject& root) {
        Button& button = NewButton(AddCanvas(root, "Canvas").Object(), "Next");
        button.onClick.Subscribe(button, [] { LoadScene("Next"); });
    });
    NewButton(canvas, "First").onPressed.Subscribe(*this, [] { LoadScene("Next"); });
    // The scene is replaced between the press and the release of this one tap, so the release must
    // not click the button that has vanished, nor the new one in its place.
    TapAt(Middle);
    EXPECT_EQ(TheWorld().SceneName(), "Next");
    EXPECT_EQ(TakeClicks(), Names{});

    // A handle can be asked whether its object still lives. It turns false once the click has
    // reloaded the scene, even though a new object of the same name exists.
    const Handle<SceneObject> second = FindObject("Next");
    TapAt(Middle);
    TapAt(Middle);
    EXPECT_FALSE(second);
    EXPECT_EQ(TakeClicks(), (Names{"Next", "Next"}));
}

TEST_F(ControlTest, AToggleGroupKeepsOneOnAndCanChangeInSilence) {
    auto& group = canvas.Add<ToggleGroup>();
    std::string heard;
    const auto newToggle = [&](const std::string& name, float x) -> Toggle& {
        auto& toggle = AddElement(canvas, name).SetAnchoredPosition({x, 0}).Add<Toggle>();
        toggle.SetGroup(&group);
        toggle.SetCheckmark(AddElement(toggle.Object(), "Mark"));
        // The name is captured by value because the parameter is gone by the time the event fires.
        toggle.onValueChanged.Subscribe(*this, [&heard, name](bool on) { heard += name + (on ? "+" : "-"); });
        return toggle;
    };
    Toggle& a = newToggle("a", -100);
    Toggle& b = newToggle("b", 100);
    Tap(a.Object());
    // The group does not allow all its toggles to be off, so this second tap changes nothing and
    // is not reported.
    Tap(a.Object());
    Tap(b.Object());
    // The group still switches b off and hides its mark, but neither change reaches the listeners.
    a.SetOnWithoutNotify(true);
    EXPECT_EQ(heard, "a+a-b+");
    EXPECT_EQ(group.ActiveToggle(), &a);
    EXPECT_FALSE(b.Object().Child(0).IsActiveSelf());

    group.allowSwitchOff = true;
    Tap(a.Object());
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsLimits) {
    auto& slider = AddElement(canvas, "Slider").SetSize({400, 40}).Add<Slider>();
    auto& knob = AddElement(slider.Object(), "Knob").SetSize({20, 20});
    slider.SetRange(10, 20);
    slider.SetHandle(knob);
    int changes = 0;
    slider.onValueChanged.Subscribe(*this, [&] { ++changes; });

    Press(At(260, 640));
    // The slider spans 160 to 560, so 260 is a quarter of the way: 10 + 0.25 * 10 = 12.5.
    EXPECT_NEAR(slider.Value(), 12.5f, 0.01f);
    // The finger leaves the slider on both axes, yet the press keeps hold of it and the value
    // stops at 20, with the centre of the knob at 560.
    Move(At(700, 300));
    Release();
    EXPECT_TRUE(Covers(knob, {550, 630}, {570, 650}));

    slider.SetValueWithoutNotify(0);
    slider.SetInteractable(false);
    TapAt(Middle);
    // Zero is raised to the lower limit of the range. The tap on the locked slider would otherwise
    // have made it 15.
    EXPECT_EQ(slider.Value(), 10);
    // One change from the press and one from the move.
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace quenvald
