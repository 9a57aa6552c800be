/*
 * Builds the backdrop's tree of renderers and hands pointers to them to an EnvironmentManager,
 * which later fills in the chapter's pictures and colours. BuildBackdrop makes the layers from
 * back to front through one LayerStack, so the order of its statements is the order of painting.
 * The campaign and endless builders both start from that tree, give the manager its source of
 * chapter assets and then subscribe it to the run's signals.
 */
#include "run/backdrop/backdrop_layout.h"

#include <array>

#include "platform/core/errors.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "progression/catalog/database_config.h"
#include "run/arena/arena.h"
#include "run/arena/layers.h"
#include "run/backdrop/backdrop_layer.h"
#include "run/backdrop/backdrop_shading.h"
#include "run/backdrop/cloud_drift.h"
#include "run/backdrop/environment_manager.h"
#include "run/backdrop/set_shader_globals.h"
#include "run/backdrop/sky_renderer.h"
#include "run/context/endless_game_context.h"
#include "run/context/game_context.h"

namespace quenvald {
namespace {

// Over twenty stages the tower sinks by more than a screen, and the hills just out of sight.
constexpr float ParallaxTravel = 1500;
// How far the ground's picture reaches below the floor: past the bottom of the tallest screen, whose camera keeps the
// ceiling in sight and so shows most of the ground.
constexpr float GroundDepth = 300;
// Wide enough for any move of the camera.
constexpr float FogWidth = Arena::Width * 2;

struct CloudPlace {
    // From the middle of the floor.
    Vec2 position;
    float scale;
    // World units a second, for CloudDrift. The cloud's own scale does not slow it, so the table
    // itself has to give smaller clouds the lower speeds.
    float speed;
};

// The last two are for tall screens.
constexpr std::array CloudPlaces{
    CloudPlace{{150, 290}, 1, 4.5f},    CloudPlace{{-150, 345}, 0.7f, 3}, CloudPlace{{-20, 400}, 0.5f, 2},
    CloudPlace{{120, 455}, 0.7f, 3.5f}, CloudPlace{{-170, 490}, 1, 5},    CloudPlace{{-110, 590}, 0.7f, 2.5f},
    CloudPlace{{160, 650}, 1, 4},
};

using MaterialPointer = std::shared_ptr<Material>;

// Each call makes a new material. Renderers share parameters only when they are handed the same
// pointer, and the manager counts on that sharing.
MaterialPointer MaterialOf(Shade (*shading)(const ShaderInputs&)) {
    auto material = std::make_shared<Material>();
    material->shading = shading;
    return material;
}

// Lays renderers over one another in the order in which they are added.
class LayerStack final {
public:
    template <class T>
    T& Add(SceneObject& parent, const char* name, MaterialPointer material, Vec2 position = Vec2(0)) {
        SceneObject& object = parent.AddChild(name);
        object.SetLocalPosition({position, 0});
        auto& renderer = object.Add<T>();
        renderer.sortingLayer = SortingLayers::Backdrop;
        // The sky gets 0, the seven clouds 1 to 7, the matte 8 and so on up to 17 for the ground's
        // fog. A layer added in between moves the later ones up.
        renderer.sortingOrder = _nextOrder++;
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    // A band of colour that thins out upwards.
    SpriteRenderer& AddFog(SceneObject& parent, const char* name, float bottom, float top) {
        const MaterialPointer thinning = MaterialOf(StandardShading);
        thinning->SetColor(shader::TopColor, Transparent);
        // Placed by its middle: a fog from -300 to -40 is centred at -170 and is 260 high.
        auto& fog = Add<SpriteRenderer>(parent, name, thinning, {0, (bottom + top) / 2});
        fog.isSolid = true;
        fog.size = Vec2(FogWidth, top - bottom);
        fog.color = Transparent;
        return fog;
    }

private:
    int _nextOrder = 0;
};

void AddSky(LayerStack& stack, EnvironmentManager& manager, const MaterialPointer& cloudMaterial) {
    auto& sky = stack.Add<SkyRenderer>(manager.Object(), "Sky", std::make_shared<Material>());
    sky.star = "backdrop/sky/star";
    sky.moon = "backdrop/sky/moon";
    manager.sky = &sky;

    manager.cloudsTransform = &manager.Object().AddChild("Clouds");
    for (const CloudPlace& place : CloudPlaces) {
        // All clouds take one material, and the foreground cloud bank takes it too, because the
        // manager writes the cloud colours only through the first cloud.
        auto& cloud = stack.Add<SpriteRenderer>(*manager.cloudsTransform, "Cloud", cloudMaterial, place.position);
        cloud.flipX = place.position.x < 0;
        cloud.Object().SetLocalScale(place.scale);
        cloud.Object().Add<CloudDrift>().speed = place.speed;
        manager.clouds.push_back(&cloud);
    }
}

void Follow(EnvironmentManager& manager, Signal<>& runLoaded, Signal<int>& stageLoaded) {
    runLoaded.Subscribe(manager, &EnvironmentManager::OnChapterLoad);
    stageLoaded.Subscribe(manager, &EnvironmentManager::OnLevelStarted);
}

}  // namespace

EnvironmentManager& BuildBackdrop(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Backdrop");
    // From here on the children count x from the middle of the arena, as CloudPlaces does.
    root.SetLocalPosition({Arena::Width / 2, 0, 0});
    root.Add<SetShaderGlobals>();
    auto& manager = root.Add<EnvironmentManager>();
    manager.backgroundParallaxMax = ParallaxTravel;

    const MaterialPointer scenery = MaterialOf(SceneryShading);
    const MaterialPointer clouds = MaterialOf(CloudShading);
    LayerStack stack;
    AddSky(stack, manager, clouds);
    manager.backgroundMatte = &stack.Add<BackdropLayer>(root, "Matte", MaterialOf(StandardShading));
    manager.middleground = &stack.Add<BackdropLayer>(root, "Middleground", scenery);
    manager.middlegroundFog = &stack.AddFog(root, "MiddlegroundFog", 0, 110);

    manager.tower = &stack.Add<BackdropLayer>(root, "Tower", scenery);
    manager.tower->repeat = BackdropLayer::Repeat::Upwards;
    // Both coats look up their pictures in the layer's parameters. The manager writes those
    // pictures through the props' material, so the tower has to share `scenery` with the props.
    manager.tower->coats = {GleamShading, WindowShading};
    manager.towerFog = &stack.AddFog(root, "TowerFog", 0, 70);

    auto& cloudBank = stack.Add<BackdropLayer>(root, "ForegroundClouds", clouds);
    cloudBank.sprite = "backdrop/sky/cloud_bank";
    manager.foregroundCloudsTransform = &cloudBank.Object();

    manager.props = &stack.Add<BackdropLayer>(root, "Props", scenery);
    manager.props->showsRim = true;
    manager.gameplayFog = &stack.AddFog(root, "GameplayFog", 0, 24);

    // The ground has a material of its own, since an endless run writes pictures and light into it
    // separately. The layer's picture stands on its object, so it starts 300 below the floor, and
    // clipping at the floor has to be off for it to show.
    manager.foreground = &stack.Add<BackdropLayer>(root, "Ground", MaterialOf(SceneryShading), {0, -GroundDepth});
    manager.foreground->endsAtFloor = false;
    manager.foregroundFog = &stack.AddFog(root, "ForegroundFog", -GroundDepth, -40);

    // Needs the layer pointers and backgroundParallaxMax from above. At progress 0 it lowers the
    // foreground clouds to -1500 * 0.18 = -270.
    manager.UpdateBackgroundObjectPosition(0);
    return manager;
}

void BuildCampaignBackdrop(SceneObject& parent, GameContext& context) {
    EnvironmentManager& manager = BuildBackdrop(parent);
    manager.gameContext = &context;
    Follow(manager, context.onChapterLoaded, context.onStageLoaded);
}

void BuildEndlessBackdrop(SceneObject& parent, EndlessGameContext& context, const DatabaseConfig& catalog) {
    EnvironmentManager& manager = BuildBackdrop(parent);
    manager.isEndless = true;
    manager.fallbackEnvironementData = catalog.assetManager.GetAsset<EnvironmentChapterAssets>("endless_backdrop");
    // OnChapterLoad dereferences the fallback unchecked when there is no game context, so a
    // catalog without it has to fail here.
    if (!manager.fallbackEnvironementData) throw ContentError("the catalog has no backdrop named endless_backdrop");
    Follow(manager, context.onGameLoaded, context.onLevelStart);
}

}  // namespace quenvald
