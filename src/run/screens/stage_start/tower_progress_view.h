#pragma once

#include "platform/animation/curve.h"
#include "platform/core/signal.h"
#include "platform/scene/world.h"

namespace quenvald {

class GameContext;
class Image;
class Label;
class Slider;

// The chapter as a tower that lights up storey by storey, with the hero climbing beside it and a flag at the player's
// best. Tutorial stages are not among its storeys.
class TowerProgressView final : public Component {
public:
    Signal<> OnAnimFinished;

    GameContext* gameContext = nullptr;
    Image* towerBackgroundFill = nullptr;
    Image* heroImage = nullptr;
    Slider* playerProgressSlider = nullptr;
    Slider* bestProgressSlider = nullptr;
    Slider* textProgressSlider = nullptr;
    Label* bestText = nullptr;
    Label* titleText = nullptr;
    Label* stagesToGoText = nullptr;
    Curve animationProgressCurve{{0, 0}, {1, 1}};
    float animationDuration = 0.4f;
    Template stageLineTemplate;
    SceneObject* stageLinesParent = nullptr;

    void InitializeChapter();
    void UpdateBestProgress();
    // Climbs to this number of cleared stages.
    void UpdatePlayerProgress(int stageNumber);

    void Enabled() override { ShowProgress(_lastSliderValue); }

private:
    Routine Climb(float from, float to);
    void ShowProgress(float share);
    float ShareOf(int stages) const;

    int _stageCount = 0;
    int _previousStage = 0;
    float _lastSliderValue = 0;
};

}  // namespace quenvald
