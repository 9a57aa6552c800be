/*
 * Exercises buttons, pop-ups and captions from the outside, by pressing, dragging and reading back
 * sizes and texts. The fixture builds one button, notes its press and release signals in a list
 * and stops game time, so the squash has to run on real time. The remaining tests look at the
 * caption hook and at a pop-up lying on a paged menu.
 */
#include "platform/kit/kit.h"

#include "platform/ui/paged_menu.h"
#include "support/ui_test.h"

namespace quenvald {
namespace {

using KitTest = UiTest;

class PressEffectTest : public UiTest {
protected:
    PressEffectTest() {
        parts.press.onPress.Subscribe(*this, [this] { heard.emplace_back("press"); });
        parts.press.onRelease.Subscribe(*this, [this] { heard.emplace_back("release"); });
        Time::SetScale(0);
        Step();
    }

    // Waits first, so that the tests compare the height at which the squash settles and not one on
    // the way there.
    float HeightAfterAMoment() {
        Wait(0.2f);
        return parts.press.target->LocalScale().y;
    }

    const kit::TextButton parts = Build();
    Names heard;

private:
    kit::TextButton Build() {
        std::optional<kit::TextButton> built;
        Assemble([&] { built.emplace(kit::AddButton(canvas, "Button", "Go")); });
        return *built;
    }
};

TEST_F(PressEffectTest, SquashesWhileHeldEvenInAPause) {
    Press(Anchor::Centre);
    EXPECT_FLOAT_EQ(HeightAfterAMoment(), 0.95f);
    Release();
    EXPECT_FLOAT_EQ(HeightAfterAMoment(), 1);
    EXPECT_EQ(heard, (Names{"press", "release"}));
}

TEST_F(PressEffectTest, ADisabledButtonOnlyReportsTheRelease) {
    parts.button.SetInteractable(false);
    Press(Anchor::Centre);
    EXPECT_FLOAT_EQ(HeightAfterAMoment(), 1);
    Release();
    EXPECT_EQ(heard, Names{"release"});
    EXPECT_EQ(audio.TimesPlayed("ui/tap"), 0);
}

// The finger lifts while the button is inactive, yet exactly one release must be heard and the
// scale must be back at 1.
TEST_F(PressEffectTest, AButtonHiddenUnderTheFingerComesBackUnsquashed) {
    Press(Anchor::Centre);
    Wait(0.2f);
    parts.root.Object().SetActive(false);
    Release();
    parts.root.Object().SetActive(true);
    EXPECT_FLOAT_EQ(HeightAfterAMoment(), 1);
    EXPECT_EQ(heard, (Names{"press", "release"}));
}

TEST_F(KitTest, CaptionsGoThroughTheHookOfTheirOwnApplication) {
    kit::SetCaptionHook({*this, [](Label& label, const std::string& key) { label.SetText("[" + key + "]"); }});
    EXPECT_EQ(kit::AddPopUp(canvas, "PopUp", "UI_Title").title.Text(), "[UI_Title]");
    // An empty key must not reach the hook, which would turn it into "[]".
    EXPECT_EQ(kit::AddButton(canvas, "Price", {}).label.Text(), "");

    // Launch replaces the application and the hook goes with the old one, so the key itself is
    // shown.
    Launch();
    EXPECT_EQ(kit::AddButton(NewObject(), "Okay", "UI_Okay").label.Text(), "UI_Okay");
}

TEST_F(KitTest, APopUpGrowsWithItsTextAndHoldsThePagesStill) {
    auto& menu = AddElement(canvas, "Menu").Fill().Add<PagedMenu>();
    const kit::PopUp popUp = kit::AddPopUp(menu.AddPage("First"), "PopUp", "Title");
    menu.AddPage("Second");
    Label& text = kit::AddParagraph(popUp.body, "Text", kit::Style::Body, "One line");
    popUp.root.SetActive(true);
    Wait(1);
    const float oneLine = popUp.frame.Height();

    text.SetText("So many words that they cannot possibly stand on a single line of the pop-up's body");
    Step();
    // Asking for a whole text size more shows that a line was added, not a rounding difference.
    EXPECT_GT(popUp.frame.Height(), oneLine + text.style.size);

    Drag({0.9f, 0.1f}, {0.1f, 0.1f});
    EXPECT_EQ(menu.CurrentPage(), 1);
}

}  // namespace
}  // namespace quenvald
