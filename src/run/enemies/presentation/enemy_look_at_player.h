#pragma once

#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace quenvald {

class EnemyAnimationController;

// Makes an enemy's eyes follow the hero across the arena. The pupils hang below its object, so turning it swings them
// from side to side.
class EnemyLookAtPlayer final : public Component {
public:
    EnemyAnimationController* enemyAnimController = nullptr;
    std::vector<SceneObject*> eyesLidObjects;

    // In degrees, for a hero at either end of the range. A mirrored model has a pair of its own.
    float rotationLeft = 0;
    float rotationRight = 0;
    float flippedRotationLeft = 0;
    float flippedRotationRight = 0;
    float minHeroX = 0;
    float maxHeroX = 0;

    Signal<> onStartLookAt;
    Signal<> onStopLookAt;

    void StartLookAt();
    void StopLookAt();
    void OpenEyes() { ScaleLids(0); }
    void CloseEyes() { ScaleLids(1); }
    // Closes the eyes for a moment.
    void Wince();

    void LateUpdate() override;

private:
    void ScaleLids(float scale);
    Routine Blink();
    Routine BlinkNowAndThen();

    Handle<SceneObject> _hero;
    bool _doLookAt = false;
};

}  // namespace quenvald
