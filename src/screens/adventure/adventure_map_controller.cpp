/*
 * Lays out the floors from the bottom up and moves the hero on by one. Construct must come first,
 * since it fills _levelDetailViews, on which the climb works. Show waits and then calls
 * StartPendingClimb, which can also be called earlier to skip the wait; _climbPending makes sure
 * that one Show leads to a single climb.
 */
#include "screens/adventure/adventure_map_controller.h"

#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "platform/text/label.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace quenvald {

void LevelDetailsView::Construct(int levelNumber, int rewardCount, Sprite sprite,
                                 const LocalizationManager& localizer) {
    levelNumberText->SetText(localizer.TranslateWithArgs(TextIDs::AdventureLevel, levelNumber));
    rewardCountText->SetText(rewardCount != 0 ? std::to_string(rewardCount) : "");
    rewardCountText->Object().SetActive(rewardCount != 0);
    rewardIcon->sprite = sprite;
}

void AdventureMapController::Construct(const std::vector<FloorDetails>& floors, const LocalizationManager& localizer) {
    for (const FloorDetails& floor : floors) {
        const std::size_t position = _levelDetailViews.size();
        // The level decides the side, not the position in the list, so a floor keeps its look when
        // it moves down the map.
        const Template& recipe = floor.level % 2 != 0 ? levelTemplateOdd : levelTemplateEven;
        auto& node = Instantiate(recipe, &levelContainer->Object()).Get<LevelDetailsView>();
        node.Object().name = "Floor" + std::to_string(floor.level);
        node.rect->SetAnchoredPosition(node.rect->AnchoredPosition() +
                                       Vec2(0, verticalSpace * static_cast<float>(position)));
        node.Construct(floor.level, floor.rewardCount, floor.rewardIcon, localizer);
        node.canvasGroup->alpha = OpacityAt(position);
        _levelDetailViews.push_back(&node);
    }
    // Needs at least one floor, since at(0) throws on an empty list.
    const LevelDetailsView& current = *_levelDetailViews.at(0);
    current.currentLevelImage->color = White;
    heroTransform->Object().SetLocalPosition(HeroPlaceOn(current));
}

Vec3 AdventureMapController::HeroPlaceOn(const LevelDetailsView& floor) const {
    // The hero and the mark have different parents, so the place goes through world space.
    return heroTransform->Object().Parent()->WorldToLocal(floor.heroTarget->Object().Position());
}

Routine AdventureMapController::Show() {
    // Set before the wait, so that a call during the delay finds a climb to start. Such an early
    // climb does not raise onClimb.
    _climbPending = true;
    co_await Seconds(animationDelay);
    onClimb.Raise();
    StartPendingClimb();
}

void AdventureMapController::StartPendingClimb() {
    if (!std::exchange(_climbPending, false)) return;

    for (std::size_t i = 0; i < _levelDetailViews.size(); ++i) {
        // Each floor takes the opacity of the one below it, and the lowest disappears.
        TweenAlpha(*_levelDetailViews[i]->canvasGroup, i == 0 ? 0 : OpacityAt(i - 1), animationDuration);
    }
    // A climb needs a second floor to go to.
    const LevelDetailsView& next = *_levelDetailViews.at(1);
    TweenAlpha(*next.currentLevelImage, 1, animationDuration);

    // Sideways only, as the sinking container brings the next floor down to the hero. With marks
    // at -132 and 132 he walks 264 units.
    const Vec2 across{HeroPlaceOn(next).x - heroTransform->Object().LocalPosition().x, 0};
    TweenAnchoredPosition(*heroTransform, heroTransform->AnchoredPosition() + across, animationDuration);
    TweenAnchoredPosition(*levelContainer, levelContainer->AnchoredPosition() - Vec2(0, verticalSpace),
                          animationDuration);
}

}  // namespace quenvald
