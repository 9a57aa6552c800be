/*
 * Builds what both kinds of run share, in two halves with the mode's own views between them.
 * AddRunScene adds the camera, the fighters and the music and points the context at them. The
 * scene's builder then makes its views from the returned RunScene. FinishRunScene hands those
 * views to the context and adds RunStarter, whose Created begins the run, so whatever the run
 * needs has to be in the context by then.
 */
#include "run/scene/run_scene.h"

#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "framework/context/ui_canvas_camera.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "progression/catalog/database_config.h"
#include "run/abilities/body_abilities.h"
#include "run/arena/arena.h"
#include "run/arena/layers.h"
#include "run/arena/stage_layout_scriptable_list.h"
#include "run/camera/camera_auto_scale.h"
#include "run/camera/camera_shake_controller.h"
#include "run/context/base_game_context.h"
#include "run/enemies/templates/enemy_looks.h"
#include "run/hero/hero.h"
#include "run/hero/hero_layout.h"
#include "run/hud/hp_bar_controller.h"
#include "run/hud/hud_layouts.h"
#include "run/hud/pause_button_controller.h"
#include "run/hud/soft_currency_controller.h"
#include "run/hud/stage_info_controller.h"
#include "run/scene/fight_pictures.h"
#include "run/time/slow_motion_controller.h"
#include "run/ultimate/ultimate_button_layout.h"

namespace quenvald {
namespace {

constexpr Color SkyColor{0.62f, 0.82f, 0.95f};

// Begins the run once everything that was added before it has been created. The head-up display is hidden until the
// fight, so its pictures and texts, as the run has just set them, are prewarmed then.
class RunStarter final : public Component {
public:
    explicit RunStarter(BaseGameContext& context) : _context(context) {}

    void Created() override {
        _context.Begin();
        // PrewarmView reads each label's text at the moment of the call, so these calls have to
        // follow Begin.
        PrewarmView(_context.hpBarController->Object());
        PrewarmView(_context.softCurrencyController->Object());
        PrewarmView(_context.pauseButtonController->Object());
        // The goal's number is punched when the last enemy is in.
        PrewarmView(_context.stageInfoController->Object(), StageGoalPunch);
        // The roulette may resize the hero in the middle of a fight.
        if (_context.mode == GameMode::ENDLESS) {
            // Covers the whole catalogue's abilities and not just those picked, as none has been
            // picked when the run begins.
            PrewarmHeroReach(_context.hero->Object(), _context.database->Current().abilities);
        }
    }

private:
    BaseGameContext& _context;
};

// The fit moves the rig, the camera's clips move the dolly on it, and shakes move the camera on that.
SceneObject& AddCameraDolly(SceneObject& root) {
    // Each kind of movement gets an object of its own, so that none overwrites the position
    // another has set.
    SceneObject& rig = root.AddChild("CameraRig");
    SceneObject& dolly = rig.AddChild("Dolly");
    // The rig carries the offset to half the arena's width, so the dolly's clips can start from
    // zero and need not know the arena.
    rig.SetPosition({Arena::Width / 2, 0, 0});

    auto& camera = dolly.AddChild("Camera").Add<Camera>();
    camera.backgroundColor = SkyColor;
    camera.Object().Add<UICanvasCamera>().cameraObject = &camera;

    auto& fit = rig.Add<CameraAutoScale>();
    fit.referenceWidth = Arena::Width;
    fit.floorShareOfScreen = Arena::FloorShareOfScreen;
    // What flies up is seen until it reaches the head-up display.
    fit.ceiling = {Arena::Height, TopBarDepth};
    rig.Add<CameraShakeController>();
    return dolly;
}

void AddMusic(SceneObject& root) {
    auto& music = root.AddChild("Music").Add<AudioSource>();
    music.clip = "music/run";
    music.group = AudioGroup::Music;
    music.loop = true;
    // Nothing keeps a reference to this source, so it has to start by itself.
    music.playOnActivation = true;
}

EnemySystems AddFighters(SceneObject& root, BaseGameContext& context) {
    // The enemies come first because the hero is built with their agentManager. SetTarget then
    // closes the circle by giving them the hero.
    const EnemySystems enemies = AddEnemySystems(root, *context.gameData);
    const PlayingHero player = AddPlayingHero(root, *context.gameData, enemies.agentManager);
    enemies.SetTarget(player.hero);
    AddEnemyPresentation(root, enemies.agentManager);
    player.hero.context = &context;

    // The two bundles are local, but their members refer to components in the scene, so these
    // addresses stay good after the function returns.
    context.hero = &player.hero;
    context.heroStats = &player.stats;
    context.heroVisualController = &player.visuals;
    context.bulletManager = &player.bulletManager;
    context.agentManager = &enemies.agentManager;
    context.spawner = &enemies.spawner;
    return enemies;
}

}  // namespace

RunScene AddRunScene(SceneObject& root, BaseGameContext& context) {
    // The result is used unchecked, so the Database has to be registered before a run's scene is
    // built.
    const Database& database = *FindComponent<ServiceLocator>()->Resolve<Database>();
    const DatabaseConfig& catalog = database.Current();
    Layers::SetUpContacts();
    // Needs context.mode, which the scene's builder sets beforehand. It may also clear a crowded
    // atlas, so it comes before the fighters are added and their pictures prewarmed.
    PrewarmFightPictures(context.mode);

    context.mainSceneName = SceneNames::MainMenu;
    context.gameData = &catalog.gameData;
    context.healAbilityData = catalog.assetManager.Single<HealAbilityData>();
    context.slowMotionController = &context.Object().Add<SlowMotionController>();
    context.stageLayoutScriptableList = &context.Object().Add<StageLayoutScriptableList>();

    SceneObject& cameraDolly = AddCameraDolly(root);
    const EnemySystems enemies = AddFighters(root, context);
    AddMusic(root);

    // Reads context.hero, which is null until AddFighters has set it.
    const RunViewSources viewSources{*context.hero, enemies.spawner, enemies.agentManager, database};
    // The result holds references to the root, the catalogue, the context and the dolly, so it
    // must not outlive them.
    return {root, catalog, context, cameraDolly, enemies, viewSources};
}

void FinishRunScene(const RunScene& scene, const RunViews& views) {
    BaseGameContext& context = scene.context;
    context.stageInfoController = views.stageInfoController;
    context.hpBarController = views.hpBarController;
    context.pauseButtonController = views.pauseButtonController;
    context.softCurrencyController = views.softCurrencyController;
    context.swipeToShootController = views.swipeToShootController;
    context.pauseMenuController = views.pauseMenuController;
    context.payToReviveController = views.payToReviveController;
    context.gameOverController = views.gameOverController;
    context.chapterCompleteController = views.chapterCompleteController;
    AddUltimateButton(*views.hudArea, context);

    // Added after the fields above are set, since its Created dereferences several of these
    // controllers.
    context.Object().Add<RunStarter>(context);
}

}  // namespace quenvald
