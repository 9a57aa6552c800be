/*
 * Makes the roots and common parts that the run's views share. A root is switched off as it is
 * made, so a view can be filled unseen and comes to life when activated. The static animations are
 * built once, on first use, and shared between views; they run on unscaled time, so they keep
 * moving while the game's clock is slowed or stopped.
 */
#include "run/screens/view_root.h"

#include "framework/widgets/widget_layouts.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"

namespace quenvald {
namespace {

constexpr float RaysPerEmblem = 2.3f;

void PlayInRealTime(SceneObject& object, const Animations& animations) {
    object.Add<Animator>(animations).unscaledTime = true;
}

}  // namespace

SceneObject& AddViewRoot(SceneObject& parent, std::string name) {
    SceneObject& root = AddElement(parent, std::move(name)).Fill();
    root.SetActive(false);
    return root;
}

SceneObject& AddDimmedViewRoot(SceneObject& parent, std::string name) {
    static const Animations dim = MakeAnimations(
        {.clips = {AnimationClip("Dim").Multiply<&Image::color>("", {{0, White.WithAlpha(0.6f)}, {0.2f, White}})}});

    SceneObject& root = kit::AddScrim(parent, std::move(name));
    root.SetActive(false);
    PlayInRealTime(root, dim);
    return root;
}

RectTransform& AddCentreColumn(SceneObject& root, float gap, float width) {
    // Inside the safe area, while the root itself still covers its whole parent.
    RectTransform& column = kit::AsColumn(AddElement(AddSafeArea(root), "Column").SetWidth(width), gap, {});
    column.Add<kit::PopIn>();
    return column;
}

Button& AddTapToContinue(SceneObject& root, SceneObject& column, std::string name) {
    static const Animations pulse =
        MakeAnimations({.clips = {AnimationClip("Pulse").Loop().Scale("", {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}})}});

    const kit::LabelStyle style = kit::Style::Heading.Sized(40);
    PlayInRealTime(kit::AddLabel(column, "TapHint", style, "UI_Run_Tap_To_Continue").Object(), pulse);
    // Fills the root, not the column, and is added after the hint, so taps anywhere in the view
    // land on it.
    return kit::AddTouchArea(root, std::move(name), {}).Fill().Add<Button>();
}

RectTransform& AddEmblem(SceneObject& column, Sprite picture, Color light, float size) {
    // Starts and ends alike, so the loop has no jump; its paths must match the child named Picture
    // below.
    static const Animations bob =
        MakeAnimations({.clips = {AnimationClip("Bob")
                                      .Loop()
                                      .Move("Picture", {{0, {0, -6}}, {1.1f, {0, 6}}, {2.2f, {0, -6}}})
                                      .Scale("Picture", {{0, 1}, {1.1f, 1.04f}, {2.2f, 1}})}});

    RectTransform& emblem = AddElement(column, "Emblem").SetSize(Vec2(size));
    // An emblem of 240 gets light 552 across, but still takes only 240 in the column.
    kit::AddRays(emblem, "Rays", size * RaysPerEmblem, light);
    kit::AddIcon(emblem, "Picture", size, picture);
    PlayInRealTime(emblem, bob);
    return emblem;
}

}  // namespace quenvald
