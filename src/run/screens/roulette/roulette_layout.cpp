/*
 * Builds the roulette at the top of the screen: a framed icon with rays behind it and the prize's
 * name below. The controller raises a signal for each switch and one for the win, and these drive
 * the animations, the sounds and the caption. The animator sits on the wheel, so its clips reach
 * the wheel's parts by the names given here; renaming a part means changing the clips too.
 */
#include "framework/sound/feedback.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"
#include "progression/catalog/ability_data.h"
#include "run/screens/roulette/ability_roulette_controller.h"
#include "run/screens/screen_layouts.h"
#include "run/screens/view_root.h"

namespace quenvald {
namespace {

constexpr float FrameSize = 148;
// Fits the window in the frame: 148 less 11 at each side leaves 126 across, and less 11 and 15
// leaves 122 in height.
constexpr float IconSize = 112;

Animations MakeRouletteAnimations() {
    return MakeAnimations({.clips = {AnimationClip("Tick")
                                         .FadeIn(0)
                                         .Show("Rays", {{0, false}})
                                         .Show("Prize", {{0, false}})
                                         .Move("Icon", {{0, {0, 14}}, {0.08f, {}}}),
                                     AnimationClip("Win")
                                         .FadeIn(0)
                                         .Scale("Frame", {{0, 1}, {0.12f, 1.3f}, {0.32f, 1}})
                                         .Scale("Prize", {{0, 0}, {0.18f, 1.15f}, {0.3f, 1}})}});
}

}  // namespace

AbilityRouletteController& BuildRoulette(SceneObject& canvas) {
    // Built on the first call and shared by later ones; being static, it also outlives any
    // animator that uses it.
    static const Animations animations = MakeRouletteAnimations();

    SceneObject& root = AddViewRoot(canvas, "Roulette");
    RectTransform& wheel = AddElement(AddSafeArea(root), "Wheel").PlaceCentre(Anchor::Top, {0, -222}, Vec2(FrameSize));
    wheel.Add<kit::PopIn>("ui/whoosh");
    kit::AddRays(wheel, "Rays", FrameSize * 2.4f);
    RectTransform& frame = kit::AddCard(wheel, "Frame", kit::Tone::Gold, Vec2(FrameSize));
    kit::AddWell(frame, "Window").Fill({.left = 11, .top = 11, .right = 11, .bottom = 15});
    Label& prize = kit::AddLabel(wheel, "Prize", kit::Style::Heading.Sized(40));
    prize.Transform().PlaceCentre(Anchor::Bottom, {0, -38}, prize.Transform().Size());

    auto& view = root.Add<AbilityRouletteController>();
    view.image = &kit::AddIcon(frame, "Icon", IconSize);
    // These settings show 15 icons for at least 0.13 seconds each, about 2 seconds of spinning,
    // and then the result for 1.5. Each switch ends on a whole frame, so the spin runs slightly
    // longer.
    view.rouletteRolls = 14;
    view.switchRate = 0.13f;
    view.showSelectedDuration = 1.5f;

    auto& animator = wheel.Add<Animator>(animations);
    view.onSwitch.Subscribe(animator, [&animator] { animator.Play("Tick"); });
    view.OnAbilitySelected.Subscribe(animator, [&animator, &prize](const AbilityData& ability) {
        // The caption is set before the clip starts, so that the prize never grows into view with
        // the name from an earlier spin.
        kit::SetCaption(prize, ability.title);
        animator.Play("Win");
    });
    BindFeedback(view.onSwitch, "run/roulette_tick");
    BindFeedback(view.OnAbilitySelected, "run/ability_pick", HapticPattern::Success);
    return view;
}

}  // namespace quenvald
