/*
 * Builds the row of three difficulty buttons and the animation that marks the chosen one.
 * AddDifficultySelector makes the buttons in order and hands them to the view, which later numbers
 * them by position. Each button carries every part for all its states, and
 * DifficultyButton::Refresh decides which of them show.
 */
#include "screens/home/difficulty_layout.h"

#include "framework/widgets/widget_layouts.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"
#include "screens/tooltips/tooltip.h"

namespace quenvald {
namespace {

constexpr float Spacing = 12;
// Three buttons and the two gaps between them fill the row: (540 - 24) / 3 = 172 wide.
constexpr Vec2 ButtonSize{(DifficultySelectorSize.x - 2 * Spacing) / 3, DifficultySelectorSize.y};
constexpr float StarSize = 30;
constexpr Vec2 TooltipOffset{0, 1.25f};

// Built on the first call and then shared by all the buttons; the Selected flag of each animator
// moves it between the clips.
const Animations& SelectionAnimations() {
    // Clips find their targets by child name, so "Name" must match the label made in
    // AddDifficultyButton. On selection that label swells to 1.15 and is back at its own size
    // after 0.2.
    static const Animations animations = MakeAnimations({
        .clips = {AnimationClip("Idle"), AnimationClip("Chosen")
                                             .Set<&Image::sprite>("Face", {{0, kit::ButtonSprite(kit::Tone::Blue)}})
                                             .Set<&Label::color>("Name", {{0, kit::Palette::Cream}})
                                             .Scale("Name", {{0, 1}, {0.08f, 1.15f}, {0.2f, 1}})},
        .transitions = {{"Idle", "Chosen", {IfTrue(DifficultyButton::Selected)}},
                        {"Chosen", "Idle", {IfFalse(DifficultyButton::Selected)}}},
    });
    return animations;
}

// Only the filled stars go into difficultyStars. Hiding them uncovers the empty sockets that hold
// them, while hiding starGroup removes the whole row.
void AddStars(DifficultyButton& view, SceneObject& face, int count) {
    RectTransform& row = kit::AddRow(face, "Stars", 0).PlaceCentre(Anchor::Top, {0, -4}, {});
    view.starGroup = &row.Object();
    for (int i = 0; i < count; ++i) {
        Image& socket = kit::AddIcon(row, "Socket", StarSize, "icons/star_empty");
        view.difficultyStars.push_back(&kit::AddIcon(socket.Object(), "Star", StarSize, "icons/star").Object());
    }
}

DifficultyButton& AddDifficultyButton(SceneObject& row, const std::string& name, int stars) {
    const kit::ButtonParts parts = kit::AddBareButton(row, name, ButtonSize, kit::ButtonSprite(kit::Tone::Plain));

    auto& view = parts.root.Add<DifficultyButton>();
    view.button = &parts.button;
    // The name is also the end of the translation key: "Easy" looks up "UI_Difficulty_Easy", so
    // renaming a button changes its text.
    view.difficultyText =
        &kit::AddLabel(parts.content, "Name", kit::Style::Body.Tinted(kit::Palette::Lilac), "UI_Difficulty_" + name);
    view.difficultyText->Transform().Fill({.left = 12, .top = 8, .right = 12, .bottom = 10});
    // Shares the button's content with the name and stars, as Refresh shows either the lock or
    // those two.
    view.lockIcon = &kit::AddIcon(parts.content, "Lock", kit::IconSize::Small, "icons/lock").Object();
    AddStars(view, parts.content, stars);
    view.milestoneRewardsNotificationController = &AddNotification(parts.root);
    view.newDifficultyNotificationController = &AddNotification(parts.root);
    view.tooltipActivator = &parts.root.Add<TooltipActivator>();
    view.tooltipActivator->offset = TooltipOffset;
    view.difficultyAnimator = &parts.root.Add<Animator>(SelectionAnimations());
    return view;
}

}  // namespace

TowerDifficultyViewController& AddDifficultySelector(SceneObject& parent) {
    RectTransform& row = AddElement(parent, "Difficulties").SetSize(DifficultySelectorSize);
    row.Add<RowLayout>(Spacing);

    auto& view = row.Add<TowerDifficultyViewController>();
    int stars = 0;
    // The order matters: Construct numbers the buttons 0, 1 and 2 by their place in this list, and
    // the stars count up with them from 1 to 3.
    for (const char* name : {"Easy", "Medium", "Hard"}) {
        view.difficultyButtons.push_back(&AddDifficultyButton(row, name, ++stars));
    }
    return view;
}

}  // namespace quenvald
