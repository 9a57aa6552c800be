/*
 * Assembles the ultimate's button, ring and tutorial under one root and wires them to an
 * UltimateButtonView on that root. A press on the large button calls the view; the view answers
 * with signals that switch the ring's clip and show or hide the tutorial. The order in which the
 * children are added decides what covers what.
 */
#include "run/ultimate/ultimate_button_layout.h"

#include "platform/animation/animator.h"
#include "platform/effects/ui_particles.h"
#include "platform/kit/kit.h"
#include "run/context/base_game_context.h"
#include "run/ultimate/ultimate_button_view.h"

namespace quenvald {
namespace {

constexpr float RingSize = 148;
constexpr float IconSize = 108;
// To the ring's centre. With a radius of 74 this leaves 28 units free at the right and 30 below.
constexpr Vec2 FromCorner{-102, 104};
// Reaches 20 units beyond the ring on each side: (188 - 148) / 2.
constexpr float ButtonSize = 188;
constexpr Color FireColor = Color::Rgb(0xff7a2b);

// The tutorial stops the frame clock, and the ring and the hand have to go on moving through it.
void AnimateInRealTime(SceneObject& object, const Animations& animations) {
    object.Add<Animator>(animations).unscaledTime = true;
}

const Animations& Throb() {
    // Burst ends at 1.18, where Throb begins and ends, so neither the handover nor the loop shows
    // a jump.
    static const Animations throb = MakeAnimations(
        {.clips = {AnimationClip("Rest"),
                   AnimationClip("Burst").Scale("", {{0, 1}, {0.12f, 1.45f}, {0.3f, 1.18f}}).Then("Throb"),
                   AnimationClip("Throb").Loop().Scale("", {{0, 1.18f}, {0.4f, 1.27f}, {0.8f, 1.18f}})}});
    return throb;
}

const Animations& Poke() {
    static const Animations poke = MakeAnimations(
        {.clips = {AnimationClip("Poke").Loop().Move("", {{0, {-30, 0}}, {0.3f, {6, 0}}, {0.7f, {-30, 0}}})}});
    return poke;
}

// Behind the ring, and there only while the ultimate is ready.
kit::ButtonParts AddLargeButton(SceneObject& root) {
    const kit::ButtonParts large = kit::AddBareButton(root, "UltimateButton", Vec2(ButtonSize));
    RectTransform& halo = AddElement(large.content, "Halo");
    // The glow is 460 wide and the button 188, so without this the halo would catch taps well
    // outside the button.
    halo.Add<CanvasGroup>().blocksTaps = false;
    kit::AddIcon(halo, "Glow", 460, "ui/glow").color = FireColor;
    kit::AddRays(halo, "Rays", 380);
    AddElement(halo, "Flames")
        .Add<UiParticles>(ParticleSettings{.sprite = "fx/fire",
                                           .playOnEnable = true,
                                           .rate = 45,
                                           .lifetime = {0.5f, 0.8f},
                                           .radius = 80,
                                           .spread = 30,
                                           .speed = {90, 170},
                                           .size = {34, 58},
                                           .sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0.2f}},
                                           .colors = {FireColor, kit::Palette::Gold}});
    return large;
}

// The first use: all else is dimmed, and a hand points at the button. Taps pass, so the pause button still works.
void AddTutorial(SceneObject& root, UltimateButtonView& view) {
    RectTransform& tutorial = AddElement(root, "UltimateTutorial").Fill();
    tutorial.Add<CanvasGroup>().blocksTaps = false;
    // Added last but moved to the back, so that the dimmer does not cover the button and the ring.
    tutorial.Object().SetSiblingIndex(0);
    // Fill spans only the small root, so the dimmer needs a size of its own to cover the screen.
    AddElement(tutorial, "Dimmer").SetSize(Vec2(4000)).Add<Image>(kit::Palette::Scrim.WithAlpha(0.6f));

    const kit::Bubble bubble = kit::AddBubble(tutorial, "Hint", "UI_Ultimate_Tutorial", kit::Pointing::Down, 470);
    bubble.root.Place(Anchor::BottomRight, {8, 236}, bubble.root.Size());
    // The bubble is 470 wide and ends 8 units beyond the root's right edge, which puts its middle
    // 235 - 74 - 8 = 153 left of the ring's. The shift brings the arrow back over the ring.
    bubble.arrow.SetAnchoredPosition(bubble.arrow.AnchoredPosition() + Vec2(153, 0));

    Image& hand = kit::AddIcon(tutorial, "Hand", 128, "icons/hand");
    hand.Transform().PlaceCentre(Anchor::Left, {-84, -14}, Vec2(128));
    hand.Object().SetLocalRotation(-90);
    AnimateInRealTime(hand.Object(), Poke());

    SceneObject& object = tutorial;
    object.SetActive(false);
    view.onTutorialStart.Subscribe(object, [&object] { object.SetActive(true); });
    view.onTutorialEnd.Subscribe(object, [&object] { object.SetActive(false); });
}

}  // namespace

UltimateButtonView& AddUltimateButton(SceneObject& hudArea, BaseGameContext& context) {
    RectTransform& root = AddElement(hudArea, "Ultimate").PlaceCentre(Anchor::BottomRight, FromCorner, Vec2(RingSize));
    const kit::ButtonParts large = AddLargeButton(root);
    const kit::Meter ring = kit::AddRing(root, "Charge", RingSize);
    // The ring lies over the large button and must let the press through to it.
    ring.root.Add<CanvasGroup>().blocksTaps = false;
    AnimateInRealTime(ring.root, Throb());

    auto& view = root.Add<UltimateButtonView>();
    // The view's Created uses the context, the hero, the fill, the canvas group and the large
    // button, so these have to be set before it runs.
    view.gameContext = &context;
    view.hero = context.hero;
    view.icon = &kit::AddIcon(ring.root, "Icon", IconSize);
    view.fillImage = &ring.fill;
    // On the icon alone: the ring keeps its full opacity while the ultimate charges.
    view.canvasGroup = &view.icon->Object().Add<CanvasGroup>();
    view.largeButton = &large.root.Object();
    AddTutorial(root, view);

    // On the press: by the release, the hero would have run over to the finger.
    large.button.onPressed.Subscribe(view, &UltimateButtonView::OnUltimateActivated);
    auto& throb = ring.root.Object().Get<Animator>();
    view.onUltimateReady.Subscribe(throb, [&throb] { throb.Play("Burst"); });
    view.onUltimateActivated.Subscribe(throb, [&throb] { throb.Play("Rest"); });
    return view;
}

}  // namespace quenvald
