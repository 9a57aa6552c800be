#pragma once

#include "run/enemies/enemy_systems.h"
#include "run/screens/run_views.h"

namespace quenvald {

class BaseGameContext;
class DatabaseConfig;

// What both kinds of run have in their scene, for the builders that add to it. The hero and the managers are in the
// context's fields.
struct RunScene {
    SceneObject& root;
    const DatabaseConfig& catalog;
    BaseGameContext& context;
    SceneObject& cameraDolly;
    EnemySystems enemies;
    RunViewSources viewSources;
};

// Adds the camera, the hero, the enemies' managers and the music, and hands them to the context.
RunScene AddRunScene(SceneObject& root, BaseGameContext& context);

// The last thing in a run's scene: it hands the context the views that both modes have, and begins the run.
void FinishRunScene(const RunScene& scene, const RunViews& views);

void BuildCampaignScene(SceneObject& root);
void BuildEndlessScene(SceneObject& root);

}  // namespace quenvald
