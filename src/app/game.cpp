/*
 * Loads the content, gives the world a builder for each scene and asks for the boot scene. The
 * project context travels as a template, a recipe handed to BootContext rather than an object made
 * here.
 */
#include "app/game.h"

#include "app/boot_context.h"
#include "app/project_context.h"
#include "framework/context/scene_names.h"
#include "platform/kit/kit.h"
#include "run/scene/run_scene.h"
#include "screens/main_menu/main_menu_layout.h"

namespace quenvald {
namespace {

void BuildBootScene(SceneObject& root, const Template& project) {
    kit::AddBackdrop(kit::AddCanvas(root, "UICanvas", kit::Layer::Screen));

    auto& context = root.AddChild("BootContext").Add<BootContext>();
    context.projectContextTemplate = project;
    // The choice between the two scenes below needs the loaded player, so it waits until
    // ProjectContext calls NotifyInitialized.
    context.waitForProjectInitialized = true;
    context.mainScene = SceneNames::MainMenu;
    context.campaignActionScene = SceneNames::Campaign;
}

}  // namespace

void StartGame(const GameOptions& options) {
    // LoadGameContent runs as the capture is initialised, so bad content throws before any scene
    // is defined.
    const Template project{"ProjectContext", [options, content = LoadGameContent()](SceneObject& root) {
                               root.Add<ProjectContext>(content, options);
                           }};

    World& world = TheWorld();
    world.DefineScene(SceneNames::Boot, [project](SceneObject& root) { BuildBootScene(root, project); });
    world.DefineScene(SceneNames::MainMenu, BuildMainMenuScene);
    world.DefineScene(SceneNames::Campaign, BuildCampaignScene);
    world.DefineScene(SceneNames::Endless, BuildEndlessScene);
    LoadScene(SceneNames::Boot);
}

}  // namespace quenvald
