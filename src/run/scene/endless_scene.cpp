/*
 * Builds the scene of an endless run around the parts that both modes share. AddRunScene fills the
 * context with the hero and the managers, then the endless fields and views are set, and
 * FinishRunScene comes last because it adds the component that begins the run.
 */
#include "progression/catalog/database_config.h"
#include "run/abilities/stat_abilities.h"
#include "run/backdrop/backdrop_layout.h"
#include "run/context/endless_game_context.h"
#include "run/enemies/agent_manager.h"
#include "run/scene/fight_pictures.h"
#include "run/scene/run_scene.h"
#include "run/screens/roulette/ability_roulette_controller.h"

namespace quenvald {

void BuildEndlessScene(SceneObject& root) {
    auto& context = root.AddChild("EndlessGameContext").Add<EndlessGameContext>();
    // Set before AddRunScene, which picks the pictures to prewarm by the mode.
    context.mode = GameMode::ENDLESS;
    const RunScene scene = AddRunScene(root, context);
    BuildEndlessBackdrop(root, context, scene.catalog);

    context.goldDropAbilityData = scene.catalog.assetManager.Single<GoldDropAbilityData>();
    // The manager is put into the context by AddRunScene, so this cannot come earlier.
    context.agentManager->canSpawnAbilityAgent = true;
    context.agentManager->bypassStageMaxAgentLimit = true;

    const EndlessViews views = BuildEndlessViews(root, scene.viewSources);
    ConnectViews(views, context);
    context.newFloorController = views.newFloorController;
    context.abilityRouletteController = views.abilityRouletteController;
    context.endlessRewardController = views.endlessRewardController;
    // The roulette spins in the middle of a fight.
    PrewarmAbilityNames(views.abilityRouletteController->Object(), scene.catalog.abilities);

    FinishRunScene(scene, views);
}

}  // namespace quenvald
