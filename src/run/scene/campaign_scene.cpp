#include "framework/sound/feedback.h"
#include "run/backdrop/backdrop_layout.h"
#include "run/camera/perf_monitor.h"
#include "run/context/game_context.h"
#include "run/scene/run_scene.h"

namespace quenvald {
namespace {

// Seconds in which loading may still weigh on the frame rate.
constexpr int PerfMonitorStartDelay = 3;

}  // namespace

void BuildCampaignScene(SceneObject& root) {
    auto& context = root.AddChild("GameContext").Add<GameContext>();
    context.mode = GameMode::CAMPAIGN;
    const RunScene scene = AddRunScene(root, context);
    BuildCampaignBackdrop(root, context);

    context.perfMonitor = &context.Object().Add<PerfMonitor>();
    context.perfMonitor->fpsTrackingStartDelay = PerfMonitorStartDelay;

    const CampaignViews views = BuildCampaignViews(root, scene.viewSources);
    ConnectViews(views, context);
    context.newStageController = views.newStageController;
    context.abilitySelectorController = views.abilitySelectorController;
    context.rewardController = views.rewardController;

    BindFeedback(context.onStageComplete, "run/stage_clear", HapticPattern::Success);
    FinishRunScene(scene, views);
}

}  // namespace quenvald
