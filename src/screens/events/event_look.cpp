/*
 * Supplies the looks that event rewards share: a button skin for a reward to claim, one for a
 * reward already claimed, and a pulsing rim. The rim's clip and the objects built for it are tied
 * by the child name "Light" alone.
 */
#include "screens/events/event_look.h"

#include "platform/animation/animator.h"
#include "platform/kit/kit.h"

namespace quenvald {
namespace {

// Built on the first call and kept until the program ends, so the rims share one set.
const Animations& RimAnimations() {
    static const Animations animations = MakeAnimations({
        .clips = {AnimationClip("Breathe").Loop().Set<&CanvasGroup::alpha>("Light", {{0, 1}, {0.7f, 0.5f}, {1.4f, 1}})},
    });
    return animations;
}

}  // namespace

SkinnableButtonSettings ClaimButtonSkin() {
    return {.buttonSprite = kit::ButtonSprite(kit::Tone::Green),
            .buttonText = "UI_Event_Claim",
            .buttonTextColor = kit::Palette::Cream,
            .chapterBackColor = kit::Palette::Gold};
}

SkinnableButtonSettings ClaimedButtonSkin() {
    return {.buttonSprite = kit::ButtonSprite(kit::Tone::Plain),
            .buttonText = "UI_Event_Claimed",
            .buttonTextColor = kit::Palette::Green,
            .buttonImageColor = Transparent,
            .chapterBackColor = UnreachedColor,
            .canvasGroupAlpha = 0.7f};
}

SceneObject& AddClaimableRim(SceneObject& parent) {
    // The negative inset lets the rim stand 5 units outside its parent.
    RectTransform& rim = kit::Overlay(AddElement(parent, "ClaimableRim")).Fill(Insets::All(-5));
    RectTransform& light = AddElement(rim, "Light").Fill();
    light.Add<Image>(Sprite("ui/rim"));
    // The clip fades this group from 1 to 0.5 and back in 1.4 seconds.
    light.Add<CanvasGroup>();
    rim.Add<Animator>(RimAnimations());
    return rim;
}

}  // namespace quenvald
