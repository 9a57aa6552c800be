#pragma once

#include "platform/graphics/property_block.h"
#include "platform/scene/component.h"
#include "progression/catalog/environment_data.h"

namespace quenvald {

class BackdropLayer;
class GameContext;
class Renderer;
class SpriteRenderer;

// Dresses the backdrop in a chapter's pictures and tells of the climb: with every stage the layers sink a little, the
// near ones faster, and the light moves an eighth of the way to the next time of day.
class EnvironmentManager final : public Component {
public:
    using TimeOfDay = EnvironmentChapterAssets::TimeOfDay;

    // None in the endless scene, which shows the fallback.
    const GameContext* gameContext = nullptr;
    const EnvironmentChapterAssets* fallbackEnvironementData = nullptr;
    bool isEndless = false;

    float transitionDuration = 6;
    float backgroundParallaxMax = 6;
    int numberOfLevelsInChapter = 20;
    // Each layer's share of the parallax.
    float cloudsRatio = 0.03f;
    float matteRatio = 0.07f;
    float towerRatio = 0.42f;
    float middleRatio = 0.14f;
    float foregroundcloudsRatio = 0.18f;

    Renderer* sky = nullptr;
    // They share one material.
    std::vector<SpriteRenderer*> clouds;
    BackdropLayer* backgroundMatte = nullptr;
    // These three share one too.
    BackdropLayer* middleground = nullptr;
    BackdropLayer* tower = nullptr;
    BackdropLayer* props = nullptr;
    BackdropLayer* foreground = nullptr;
    SpriteRenderer* foregroundFog = nullptr;
    SpriteRenderer* gameplayFog = nullptr;
    SpriteRenderer* middlegroundFog = nullptr;
    SpriteRenderer* towerFog = nullptr;
    SceneObject* cloudsTransform = nullptr;
    SceneObject* foregroundCloudsTransform = nullptr;

    static TimeOfDay TimeofDayFromIndex(int index);
    static TimeOfDay NextTimeOfDay(TimeOfDay tod);

    // The run's context calls these two.
    void OnChapterLoad();
    void OnLevelStarted(int index);

    void LoadChapterAssets(const EnvironmentChapterAssets& assets);
    void SwapPropsMesh();
    // These two do nothing until a chapter is loaded.
    void ApplyTimeOfDay(TimeOfDay tod);
    void TransitionFromtToTime(TimeOfDay from, TimeOfDay to, float t);
    // `progress` runs from 0 at the tower's foot to 1.
    void UpdateBackgroundObjectPosition(float progress);

    void Started() override;

private:
    void MakeMaterialsPrivate();
    const EnvironmentTimeOfDay& LightOf(TimeOfDay tod) const;
    Routine BlendToStage(int index);

    const EnvironmentChapterAssets* _currentChapterAssets = nullptr;
    PropertyBlock _block;
    bool _instancedMaterialsApplied = false;

    TimeOfDay _currentTimeOfDay = TimeOfDay::Day;
    // Steps taken in the current time of day.
    int _currentIndex = 0;
    float _transitionStart = 0;
    float _transitionTarget = 0;
    float _currentChapterProgress = 0;
    int _currentPropsIndex = 0;
};

}  // namespace quenvald
