#pragma once

#include "run/enemies/enemy_systems.h"

namespace quenvald {

class BaseGameContext;
class CameraShakeController;
class DatabaseConfig;
class RectTransform;

// What both kinds of run have in their scene, for the builders that add to it. The hero and the managers are in the
// context's fields.
struct RunScene {
    SceneObject& root;
    const DatabaseConfig& catalog;
    BaseGameContext& context;
    RectTransform& canvas;
    CameraShakeController& cameraShake;
    EnemySystems enemies;
};

// Adds the camera, the hero, the enemies' managers, the canvas and the music, and hands them to the context.
RunScene AddRunScene(SceneObject& root, BaseGameContext& context);

// The last thing in a run's scene: it begins the run.
void FinishRunScene(const RunScene& scene);

void BuildCampaignScene(SceneObject& root);

}  // namespace quenvald
