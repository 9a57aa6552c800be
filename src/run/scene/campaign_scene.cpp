#include "framework/sound/feedback.h"
#include "platform/animation/animator.h"
#include "run/backdrop/backdrop_layout.h"
#include "run/camera/camera_transition_controller.h"
#include "run/camera/perf_monitor.h"
#include "run/context/game_context.h"
#include "run/loot/reward_controller.h"
#include "run/scene/run_scene.h"

namespace quenvald {
namespace {

// Seconds in which loading may still weigh on the frame rate.
constexpr int PerfMonitorStartDelay = 3;

// The camera leans in for a moment when a stage is won, and stays there when the chapter is. It stays within
// the few percent by which a picture can grow without being rasterised again. On a slow device it keeps still.
void AddCameraMoves(SceneObject& dolly, GameContext& context) {
    static const Animations clips =
        MakeAnimations({.clips = {
                            AnimationClip("Still"),
                            AnimationClip("StageWon").Move("", {{0, {}}, {0.3f, {0, -10, 30}}, {1, {}}}),
                            AnimationClip("ChapterWon").Move("", {{0, {}}, {1.5f, {0, -10, 30}}}),
                        }});
    dolly.Add<Animator>(clips);

    auto& moves = dolly.Add<CameraTransitionController>();
    moves.perfMonitor = context.perfMonitor;
    using enum PerfMonitor::FPSDropThreshold;
    for (const auto threshold : {FPS30, FPS20, FPS10}) {
        moves.fpsThesholdTransitionPairs.Add(threshold, "Still");
    }
    context.onStageComplete.Subscribe(moves, [&moves] { moves.BeginTransition("StageWon"); });
    context.onChapterComplete.Subscribe(moves, [&moves] { moves.BeginTransition("ChapterWon"); });
}

}  // namespace

void BuildCampaignScene(SceneObject& root) {
    auto& context = root.AddChild("GameContext").Add<GameContext>();
    context.mode = GameMode::CAMPAIGN;
    const RunScene scene = AddRunScene(root, context);
    BuildCampaignBackdrop(root, context);

    context.perfMonitor = &context.Object().Add<PerfMonitor>();
    context.perfMonitor->fpsTrackingStartDelay = PerfMonitorStartDelay;
    AddCameraMoves(scene.cameraDolly, context);

    const CampaignViews views = BuildCampaignViews(root, scene.viewSources);
    ConnectViews(views, context);
    context.newStageController = views.newStageController;
    context.abilitySelectorController = views.abilitySelectorController;
    context.rewardController = views.rewardController;

    BindFeedback(context.onStageComplete, "run/stage_clear", HapticPattern::Success);
    BindFeedback(views.rewardController->onHighlightedAgent, "ui/meter_reveal");
    FinishRunScene(scene, views);
}

}  // namespace quenvald
