/*
 * Runs small interface widgets in a simulated scene: tweens, fades, the safe area, page dots and
 * menu tabs. Wait and Step let time pass, after which the tests compare scale, colour, layout or
 * what is on the screen. Some set a widget up while its object or canvas is still inactive.
 */
#include "framework/widgets/generic_tweens.h"
#include "framework/widgets/ui_image_fade.h"
#include "framework/widgets/ui_scale_bounce_animation.h"
#include "framework/widgets/widget_layouts.h"
#include "support/localized_test.h"

namespace quenvald {
namespace {

using WidgetsTest = LocalizedTest;

TEST_F(WidgetsTest, APunchIgnoresAnotherUntilItIsOver) {
    auto& punch = NewObject().Add<GenericTweens>();
    punch.TweenPunchScale();
    Wait(0.1f);
    // Comes 0.1 seconds into the first punch; had it started anew, the scale would still be off 1
    // at 0.25 seconds.
    punch.TweenPunchScale();
    Wait(0.15f);
    EXPECT_EQ(punch.Object().LocalScale(), Vec3(1));

    punch.DelayedPunchScale(1);
    Wait(1.05f);
    EXPECT_NE(punch.Object().LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, ABounceRepeatsAndCanBeSwitchedOnBeforeItIsFirstShown) {
    SceneObject& object = NewObject();
    object.SetActive(false);
    auto& bounce = object.Add<UIScaleBounceAnimation>();
    bounce.animationCurve = Curve::Linear({{0, 0}, {1, 1}});
    bounce.addSize = 1;
    bounce.frequency = 1;
    bounce.SetEnabled(true);
    object.SetActive(true);
    // The curve runs from 0 to 1 once a second, so after 1.5 seconds it is half-way through its
    // second round: 1 + 0.5 * 1.
    Wait(1.5f);
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 0.05f);

    bounce.SetEnabled(false);
    Step();
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, AFadeEndsAsItsStyleSays) {
    using enum UIImageFade::FadeStyle;
    for (const auto& [style, active, alpha] :
         {std::tuple{PlayOnce, true, 0.0f}, {TurnOffWhenComplete, false, 0.0f}, {RepeatFade, true, 0.5f}}) {
        auto& fade = NewObject().Add<UIImageFade>();
        fade.fadingImage = &AddElement(canvas, "Flash").Add<Image>();
        fade.fadingImage->Object().SetActive(false);
        fade.fadeStyle = style;
        fade.DoImageFade();
        // By now the two single fades are over, while the repeating one is half-way through
        // another round.
        Wait(1.5f);
        EXPECT_EQ(fade.fadingImage->Object().IsActiveSelf(), active);
        EXPECT_NEAR(fade.fadingImage->color.a, alpha, 0.05f);
    }
}

TEST_F(WidgetsTest, TheSafeAreaFollowsTheScreenAndIsOtherwiseLeftAlone) {
    RectTransform& area = AddSafeArea(canvas);
    App().screen.topInset = 120;
    App().screen.bottomInset = 60;
    Step();
    // The insets shrink by a third on the canvas: 60 becomes 40 at the bottom, 120 becomes 80 at
    // the top, and 1280 - 80 is 1200.
    EXPECT_TRUE(Covers(area, {0, 40}, {720, 1200}));

    // With unchanged insets the widget doesn't put its own layout back.
    area.Fill();
    Step();
    EXPECT_TRUE(Covers(area, {0, 0}, {720, 1280}));
}

TEST_F(WidgetsTest, PageDotsMarkOnePageAndStartAfresh) {
    PageController& dots = AddPageDots(canvas);
    // Initialize drops this page; otherwise four dots would be found.
    dots.AddPage(true);
    dots.Initialize();
    for (int page = 0; page < 3; ++page) {
        dots.AddPage(page == 0);
    }
    dots.ChangePage(2);
    Step();

    std::vector<bool> focused;
    for (const PageIconController* dot : canvas.FindAllInChildren<PageIconController>()) {
        focused.push_back(Survey().IsOnScreen(*dot->focusImage));
    }
    EXPECT_EQ(focused, (std::vector{false, false, true}));
    EXPECT_THROW(dots.ChangePage(3), std::out_of_range);
}

TEST_F(WidgetsTest, ATabChosenBeforeItsMenuIsShownStaysChosen) {
    auto& view = NewObject().Add<LockedViewController>();
    canvas.SetActive(false);
    UIMenuTab& tab = AddMenuTab(canvas, "Tab", {"icons/star", "icons/star_empty", "UI_Settings_Music"});
    tab.Construct(view, true);
    canvas.SetActive(true);
    Step();
    const UIMenuTabSkinController& look = *tab.skinController;
    EXPECT_EQ(look.tabLabel->Text(), "Music");
    EXPECT_EQ(look.icon->sprite, Sprite("icons/star"));

    tab.Refresh(NewObject().Add<LockedViewController>());
    EXPECT_TRUE(look.backer->IsComponentEnabled());
    // The click hands the tab's view to Refresh, which selects the tab again and switches the
    // backer off.
    tab.OnClicked.Subscribe(tab, &UIMenuTab::Refresh);
    ASSERT_TRUE(Tap(tab.Object()));
    EXPECT_FALSE(look.backer->IsComponentEnabled());
}

}  // namespace
}  // namespace quenvald
