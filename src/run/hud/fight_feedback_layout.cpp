/*
 * Adds two answers to the fight: words of praise, which rise and vanish, and camera shakes for
 * landing balls. AddPraise gives a spawner the agent manager and the function that builds a word;
 * AddBounceShakes ties the bounce signal to a controller that picks a shake by radius. The bounce
 * manager must already exist when this runs, as the result of the lookup is used at once.
 */
#include "run/hud/fight_feedback_layout.h"

#include "framework/catalog/asset_manager.h"
#include "platform/animation/animator.h"
#include "platform/text/world_label.h"
#include "run/arena/layers.h"
#include "run/camera/camera_shake_controller.h"
#include "run/enemies/behaviors/bounce.h"
#include "run/hud/ball_bounce_controller.h"
#include "run/hud/praise_text.h"

namespace quenvald {
namespace {

constexpr float PraiseSize = 21;
constexpr float PraiseWidth = 116;
constexpr float PraiseSeconds = 1.05f;
constexpr int PraisesInReserve = 6;

constexpr int LargeRadius = 32;
constexpr int HugeRadius = 48;

void BuildPraise(SceneObject& root) {
    // Made once and shared by the copies. The word springs to 1.25, settles at 1 by 0.26 seconds,
    // holds until 0.85 and has shrunk away at 1.05.
    static const Animations rise = MakeAnimations(
        {.clips = {AnimationClip("Rise")
                       .Scale("Word", {{0, 0}, {0.14f, 1.25f}, {0.26f, 1}, {0.85f, 1}, {PraiseSeconds, 0}})
                       .Turn("Word", {{0, 14}, {0.26f, -4}, {0.5f, 0}})
                       .Move("Word", {{0, {0, -6}}, {PraiseSeconds, {0, 16}}})}});

    auto& word = root.AddChild("Word").Add<WorldLabel>("", TextStyle{.size = PraiseSize, .outline = 0.13f});
    word.sortingLayer = SortingLayers::FloatingText;
    auto& praise = root.Add<PraiseText>();
    praise.tmp = &word;
    root.Add<Animator>(rise);
}

void AddPraise(SceneObject& parent, AgentManager& agentManager) {
    auto& spawner = parent.AddChild("Praises").Add<PraiseTextSpawner>();
    spawner.agentManager = &agentManager;
    spawner.praiseTextTemplate = {"Praise", BuildPraise};
    spawner.amountToPrespawn = PraisesInReserve;
    spawner.wordWidth = PraiseWidth;
}

void AddBounceShakes(SceneObject& parent, const AssetManager& assets) {
    SceneObject& root = parent.AddChild("BounceShakes");
    auto& shakes = root.Add<BallBounceController>();
    shakes.cameraShakeController = &root.Add<CameraShakeController>();
    // Keep these by rising radius, as the search stops at the first step that is too large. A ball
    // of exactly 48 gets the huge shake, one of 47 the large.
    shakes.bounceDataList = {{LargeRadius, assets.GetAsset<CameraShakeData>("large_bounce_shake")},
                             {HugeRadius, assets.GetAsset<CameraShakeData>("huge_bounce_shake")}};
    FindComponent<BounceBehaviorManager>()->onBounce.Subscribe(shakes, &BallBounceController::ShakeCameraOnBounce);
}

}  // namespace

void AddFightFeedback(SceneObject& parent, AgentManager& agentManager, const AssetManager& assets) {
    AddPraise(parent, agentManager);
    AddBounceShakes(parent, assets);
}

}  // namespace quenvald
