/*
 * Builds the unlock pop-up under a canvas and hands its controller a column to fill and a template
 * for the lines. AddUnlockPopUp makes no line itself: it stores BuildLine in the template, and the
 * controller instantiates one line per record when it is shown.
 */
#include "screens/unlocks/unlock_layout.h"

#include "framework/sound/feedback.h"
#include "platform/kit/kit.h"
#include "platform/tween/tween.h"
#include "screens/effects/star_burst.h"
#include "screens/unlocks/unlock_pop_up_controller.h"

namespace quenvald {
namespace {

constexpr float LineHeight = 132;
constexpr float PictureSize = 108;
constexpr float FirstLineDelay = 0.15f;
constexpr float DelayPerLine = 0.12f;
constexpr Vec2 ContinueSize{320, 104};

// Each line springs up a little after the one above it.
void BuildLine(SceneObject& root) {
    kit::FillWidth(root.FindOrAdd<RectTransform>().SetHeight(LineHeight));
    RectTransform& card = kit::AddWell(root, "Card").Fill();
    // The line at index 0 waits 0.15 and the one at index 2 waits 0.15 + 2 * 0.12 = 0.39. The root
    // must already sit in the list for its index to mean its row.
    const float delay = FirstLineDelay + DelayPerLine * static_cast<float>(root.SiblingIndex());
    TweenScale(card, 1, 0.3f).From(0.0f).SetEase(Ease::OutBack).SetDelay(delay);

    RectTransform& showcase = AddElement(card, "Showcase").Place(Anchor::Left, {20, 0}, Vec2(PictureSize));
    // At 1.4 * 108 = 151.2 the rays are larger than the line is high, which is 132.
    kit::AddRays(showcase, "Rays", PictureSize * 1.4f, kit::Palette::Gold.WithAlpha(0.5f));
    // The controller looks this component up on each new line, and its Init writes through both
    // pointers.
    auto& line = root.Add<UnlockableElement>();
    line.image = &kit::AddIcon(showcase, "Icon", PictureSize);
    line.text = &kit::AddLabel(card, "Text", kit::Style::Body.Sized(34).Left());
    line.text->style.wrap = true;
    line.text->Transform().Fill({.left = PictureSize + 44, .top = 10, .right = kit::Gap::Medium, .bottom = 10});
}

}  // namespace

UnlockPopUpController& AddUnlockPopUp(SceneObject& canvas) {
    const kit::PopUp popUp = kit::AddPopUp(canvas, "Unlocks", "UI_Unlocks_Title");
    // Index 0 puts the rays ahead of the children that AddPopUp has already made.
    kit::AddRays(popUp.root, "Rays", 1200, kit::Palette::Gold.WithAlpha(0.6f)).Object().SetSiblingIndex(0);
    AddStarBurst(popUp.title.Object(), "Stars", kit::PopUpWidth / 2).settings.playOnEnable = true;

    auto& view = popUp.root.Add<UnlockPopUpController>();
    view.listParent = &kit::AddColumn(popUp.body, "List", 12).Object();
    view.unlockableElementTemplate = {"Line", BuildLine};
    Button& proceed =
        kit::AddButton(popUp.body, "Continue", "UI_Unlocks_Continue", kit::Tone::Gold, ContinueSize).button;
    for (Button* button : {&proceed, &popUp.close}) {
        button->onClick.Subscribe(view, &UnlockPopUpController::Hide);
    }
    BindFeedback(view.onShow, "ui/unlock", HapticPattern::Success);
    return view;
}

}  // namespace quenvald
