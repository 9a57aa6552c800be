/*
 * Builds the lower part of the run's display: the hit point bar with its warnings, a slider that
 * mirrors the hero's position and the prompt that teaches the swipe. The functions build the tree
 * and hand its parts to controllers through pointers. Clips find their targets by object name,
 * such as Fill or Hand, so a renamed element loses its movement unless its clip is changed too.
 * The clip sets are static, built on the first call and used again.
 */
#include "framework/sound/feedback.h"
#include "framework/widgets/ui_image_fade.h"
#include "framework/widgets/ui_scale_bounce_animation.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"
#include "run/hud/hp_bar_controller.h"
#include "run/hud/hud_layouts.h"
#include "run/hud/slider_controller.h"
#include "run/hud/swipe_to_shoot_controller.h"
#include "run/screens/view_root.h"

namespace quenvald {
namespace {

// The bar and the slider share a middle, left of the ultimate's button.
constexpr float MiddleX = 280;
constexpr float BarY = 156;
constexpr Vec2 BarSize{410, 48};
constexpr float HeartSize = 80;
constexpr float GlintSize = 40;
constexpr float SliderY = 66;
constexpr Vec2 SliderSize{440, 64};
constexpr float TrackThickness = 14;
// Shows on pale floors and on dark ones.
constexpr Color TrackColor = Color::Rgb(0x7d6fb0, 0.8f);

// Shared by the red overlay, its sound and the heart, so that the three keep one rhythm.
constexpr float HeartbeatSeconds = 0.9f;
constexpr Color Blood = Color::Rgb(0xe8203c);

constexpr float HandSize = 112;
constexpr float HandReach = 170;
constexpr float SwipeSeconds = 1.8f;

UIImageFade& AddOverlay(SceneObject& root, std::string name, UIImageFade::FadeStyle style, float seconds, Curve alpha) {
    auto& fade = root.Add<UIImageFade>();
    fade.fadingImage = &kit::AddVignette(root, std::move(name), Blood);
    fade.fadeStyle = style;
    fade.totalDuration = seconds;
    fade.animationCurve = std::move(alpha);
    return fade;
}

UIImageFade& AddNearDeathOverlay(SceneObject& root) {
    // A clip that moves nothing. It fires its event at the start of each turn of the loop, and the
    // event plays the sound.
    static const Animations beat =
        MakeAnimations({.clips = {AnimationClip("Beat").Loop().Lasting(HeartbeatSeconds).Event(0, "Beat")}});

    // The curve ends at the 0.45 it starts from, so the repeat shows no jump.
    UIImageFade& fade = AddOverlay(root, "NearDeath", UIImageFade::FadeStyle::RepeatFade, HeartbeatSeconds,
                                   {{0, 0.45f}, {0.15f, 0.85f}, {1, 0.45f}});
    BindFeedback(fade.fadingImage->Object().Add<Animator>(beat).onEvent, "hero/heartbeat");
    return fade;
}

UIScaleBounceAnimation& AddHeart(SceneObject& bar) {
    Image& heart = kit::AddIcon(bar, "Heart", HeartSize, "icons/heart");
    auto& beat = heart.Transform().PlaceCentre(Anchor::Left, {0, 0}, Vec2(HeartSize)).Add<UIScaleBounceAnimation>();
    // Two peaks make a double beat, the second at 0.8 of the first, and the stretch from 0.55 on
    // is the pause before the next.
    beat.animationCurve = {{0, 0}, {0.1f, 1}, {0.21f, 0.2f}, {0.32f, 0.8f}, {0.55f, 0}};
    beat.addSize = 0.3f;
    beat.frequency = HeartbeatSeconds;
    return beat;
}

// Between the two signals the glint stays as the last one left it. As a child of the heart it
// swells with the beat.
void AddFullHealthGlint(HpBarController& view, SceneObject& heart) {
    SceneObject& glint = kit::AddIcon(heart, "Glint", GlintSize, "fx/spark").Transform().SetAnchoredPosition({24, 24});
    view.onHpMax.Subscribe(glint, [&glint] { glint.SetActive(true); });
    view.onHpLow.Subscribe(glint, [&glint] { glint.SetActive(false); });
}

// Heal ends at scale 1 with no flash, the resting values, so Idle has nothing to restore.
Animations MakeBarAnimations() {
    return MakeAnimations(
        {.clips = {AnimationClip("Idle"), AnimationClip("Heal")
                                              .Scale("", {{0, 1}, {0.12f, 1.08f}, {0.4f, 1}})
                                              .Set<&Image::effectFactor>("Fill", {{0, 0}, {0.1f, 1}, {0.6f, 0}})
                                              .Then("Idle")}});
}

Animations MakePromptAnimations() {
    // The hand crosses 340 units in 0.9 seconds and takes as long to return. First and last keys
    // are equal, so the loop closes without a jump.
    constexpr float Half = SwipeSeconds / 2;
    return MakeAnimations(
        {.clips = {AnimationClip("Swipe")
                       .Loop()
                       .Move("Hand", {{0, {-HandReach, 0}}, {Half, {HandReach, 0}}, {SwipeSeconds, {-HandReach, 0}}})
                       .Turn("Hand", {{0, 12}, {Half, -12}, {SwipeSeconds, 12}})
                       .Scale("Prompt", {{0, 1}, {Half, 1.06f}, {SwipeSeconds, 1}})}});
}

}  // namespace

HpBarController& BuildHpBar(SceneObject& hud, Hero& hero) {
    static const Animations animations = MakeBarAnimations();

    SceneObject& root = AddViewRoot(hud, "HpBar");
    auto& view = root.Add<HpBarController>();
    view.hero = &hero;
    // Both overlays are added to the root before the safe area, so they lie behind the bar and are
    // not held within its margins.
    view.injuredOverlay = &AddNearDeathOverlay(root);
    view.damagedOverlay =
        &AddOverlay(root, "Damage", UIImageFade::FadeStyle::TurnOffWhenComplete, 0.5f, {{0, 1}, {0.2f, 0.9f}, {1, 0}});

    const kit::Meter bar = kit::AddBar(AddSafeArea(root), "HitPoints", kit::Tone::Red, BarSize);
    bar.root.PlaceCentre(Anchor::BottomLeft, {MiddleX, BarY}, BarSize);
    bar.fill.effect = ColorEffect::Flash;
    bar.fill.effectColor = kit::Palette::Green;
    // At rest the flash is off; the Heal clip raises this to 1 and back.
    bar.fill.effectFactor = 0;
    view.hpMeter = &bar.fill;
    view.delayedMeter = &kit::AddTrailingFill(bar);
    view.hpText = &bar.label;
    view.heartBounceAnimation = &AddHeart(bar.root);
    AddFullHealthGlint(view, view.heartBounceAnimation->Object());
    view.animator = &bar.root.Add<Animator>(animations);
    return view;
}

void AddPositionSlider(SceneObject& safeArea, const Hero& hero) {
    RectTransform& root = AddElement(safeArea, "PositionSlider");
    root.PlaceCentre(Anchor::BottomLeft, {MiddleX, SliderY}, SliderSize);
    RectTransform& track = AddElement(root, "Track").SetSize({SliderSize.x, TrackThickness});
    track.Add<Image>(kit::FillSprite(kit::Tone::Plain), TrackColor);

    auto& slider = root.Add<Slider>();
    slider.SetHandle(kit::AddIcon(root, "Knob", SliderSize.y, "ui/knob").Transform());
    // With its component off, the slider is a display rather than a control. The follower gets a
    // const hero, so it can read the hero but not steer it.
    slider.SetComponentEnabled(false);

    auto& follower = root.Add<SliderController>();
    follower.hero = &hero;
    follower.slider = &slider;
}

SwipeToShootController& BuildSwipePrompt(SceneObject& hud) {
    static const Animations animations = MakePromptAnimations();

    SceneObject& root = AddViewRoot(hud, "SwipePrompt");
    // Within the band in which the finger steers.
    RectTransform& hint = AddElement(root, "Hint").PlaceCentre({0.5f, 0.46f}, {0, 0}, {640, 260});
    kit::AddLabel(hint, "Prompt", kit::Style::Display.Sized(56), "UI_Run_Swipe")
        .Transform()
        .DockTop(76)
        .SetPivot(Anchor::Centre);
    kit::AddLabel(hint, "Explanation", kit::Style::Body, "UI_Run_Swipe_Hint").Transform().DockTop(42, {.top = 74});

    // The lane is 470 wide, the track 380 and the hand's path 340. That leaves 45 beyond each end
    // of the track for the arrows, and 20 of track beyond each turning point.
    RectTransform& lane = AddElement(hint, "Lane").PlaceCentre(Anchor::Bottom, {0, 96}, {2 * HandReach + 130, 64});
    AddElement(lane, "Track")
        .SetSize({2 * HandReach + 40, TrackThickness})
        .Add<Image>(kit::FillSprite(kit::Tone::Plain), White.WithAlpha(0.85f));
    const Vec2 arrowSize(kit::IconSize::Medium);
    kit::AddIcon(lane, "Left", arrowSize.x, "icons/arrow_left").Transform().Place(Anchor::Left, {0, 0}, arrowSize);
    kit::AddIcon(lane, "Right", arrowSize.x, "icons/arrow_right").Transform().Place(Anchor::Right, {0, 0}, arrowSize);
    // Added last so that it is painted over the track and the arrows.
    kit::AddIcon(lane, "Hand", HandSize, "icons/hand").Transform().SetAnchoredPosition({10, -HandSize * 0.4f});
    root.Add<Animator>(animations);

    auto& view = root.Add<SwipeToShootController>();
    return view;
}

}  // namespace quenvald
