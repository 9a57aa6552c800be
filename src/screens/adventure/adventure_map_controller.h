#pragma once

#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/world.h"
#include "screens/adventure/floor_details.h"

namespace quenvald {

class CanvasGroup;
class Image;
class Label;
class LocalizationManager;
class RectTransform;

// One floor on the adventure's map: its number, its reward and a place for the hero to stand.
class LevelDetailsView final : public Component {
public:
    RectTransform* rect = nullptr;
    Label* levelNumberText = nullptr;
    Label* rewardCountText = nullptr;
    Image* rewardIcon = nullptr;
    // Marks the current floor, and is transparent on all others.
    Image* currentLevelImage = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectTransform* heroTarget = nullptr;

    void Construct(int levelNumber, int rewardCount, Sprite sprite, const LocalizationManager& localizer);
};

// The floors ahead, one above the other and ever fainter, with the hero on the lowest. For the climb to the next the
// map sinks by one floor while the hero walks across.
class AdventureMapController final : public Component {
public:
    // For layouts to bind sounds to.
    Signal<> onClimb;

    RectTransform* levelContainer = nullptr;
    Template levelTemplateOdd;
    Template levelTemplateEven;
    RectTransform* heroTransform = nullptr;
    int floorsToDisplay = 4;
    float verticalSpace = 500;
    float animationDelay = 2;
    float animationDuration = 1;
    float alphaFadePerLevel = 0.1f;

    void Construct(const std::vector<FloorDetails>& floors, const LocalizationManager& localizer);
    // Climbs after the delay.
    Routine Show();
    // Cuts short the delay of Show, if that is under way.
    void StartPendingClimb();

private:
    float OpacityAt(std::size_t floorsAhead) const { return 1 - alphaFadePerLevel * static_cast<float>(floorsAhead); }
    Vec3 HeroPlaceOn(const LevelDetailsView& floor) const;

    std::vector<LevelDetailsView*> _levelDetailViews;
    bool _climbPending = false;
};

}  // namespace quenvald
