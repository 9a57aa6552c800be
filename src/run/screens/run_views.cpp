/*
 * Assembles the views of a run for either mode and hands their pointers back. BuildSharedViews
 * makes the common canvas, display and screens, and returns the places where the mode's builder
 * adds its own. The order of creation matters, since later siblings lie in front of earlier ones.
 * The context comes last: ConnectViews gives it to the views that ask for it, and should be called
 * before they are shown.
 */
#include "run/screens/run_views.h"

#include "framework/catalog/database.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/kit/containers.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "run/context/game_context.h"
#include "run/drops/drop_layouts.h"
#include "run/hero/hero.h"
#include "run/hud/fight_feedback_layout.h"
#include "run/hud/hud_layouts.h"
#include "run/loot/endless_reward_controller.h"
#include "run/loot/reward_controller.h"
#include "run/screens/pause/pause_menu_controller.h"
#include "run/screens/revive/pay_to_revive_controller.h"
#include "run/screens/run_end/chapter_complete_controller.h"
#include "run/screens/run_end/game_over_controller.h"
#include "run/screens/screen_layouts.h"
#include "run/screens/stage_start/new_floor_controller.h"
#include "run/screens/stage_start/new_stage_controller.h"
#include "run/screens/stage_start/tower_progress_view.h"

namespace quenvald {
namespace {

// Where a mode adds its own views, from back to front.
struct Tiers {
    // Over the controls, and under the banner and the hit points.
    SceneObject& choices;
    // Over all of the head-up display, and under the screens that both modes have.
    SceneObject& panels;
    // Its alpha applies to everything in the head-up display, the choices tier included.
    CanvasGroup& hud;
};

// The head-up display would show through a screen's scrim. It is only faded out, so a roulette in it spins on.
void VeilHud(CanvasGroup& hud, Signal<>& onShow, Signal<>& onHide) {
    onShow.Subscribe(hud, [&hud] { hud.alpha = 0; });
    onHide.Subscribe(hud, [&hud] { hud.alpha = 1; });
}

SceneObject& AddTier(SceneObject& parent, std::string name) {
    return AddElement(parent, std::move(name)).Fill();
}

// Takes the base part of either mode's struct and fills every pointer in it; those that a mode
// adds are left to its builder.
Tiers BuildSharedViews(RunViews& views, SceneObject& root, const RunViewSources& sources, GameMode mode) {
    const DatabaseConfig& catalog = sources.database.Current();
    // Dereferenced at once, which is why the hero needs its sheet before the views are built.
    const HeroStats& sheet = *sources.hero.stats;
    AddFightFeedback(root, sources.agentManager, catalog.assetManager);

    SceneObject& canvas = kit::AddCanvas(root, "RunCanvas", kit::Layer::Screen);
    SceneObject& hud = AddTier(canvas, "Hud");
    views.hudArea = &AddSafeArea(hud).Object();
    // A braced list is evaluated from left to right, so the tiers are created in this order.
    // Choices follows the safe area and precedes the bar and the banner; Panels follows the
    // display and precedes the shared screens.
    const Tiers tiers{AddTier(hud, "Choices"), AddTier(canvas, "Panels"), hud.Add<CanvasGroup>()};

    views.payToReviveController = &BuildReviveScreen(canvas, mode);
    views.gameOverController = &BuildGameOver(canvas, sheet, sources.database);
    views.chapterCompleteController = &BuildChapterComplete(canvas, sheet, sources.database, mode);
    // Built before the pause button, which is given a reference to it.
    views.pauseMenuController = &BuildPauseMenu(canvas, sheet);

    // Goes into the safe area, which was made before Choices, so a choice covers it.
    AddPositionSlider(*views.hudArea, sources.hero);
    views.hpBarController = &BuildHpBar(hud, sources.hero);
    views.stageInfoController = &BuildStageBanner(hud, sources.spawner, mode);
    views.softCurrencyController = &BuildCoinCounter(hud, *catalog.currencyConfigData.softCurrency);
    views.pauseButtonController = &BuildPauseButton(hud, *views.pauseMenuController);
    views.swipeToShootController = &BuildSwipePrompt(hud);

    VeilHud(tiers.hud, views.payToReviveController->onShow, views.payToReviveController->onHide);
    // No heart goes on beating behind the end of a run.
    const auto hideHud = [&hud] { hud.SetActive(false); };
    // The first showing is enough: nothing here switches the display back on, so it is still off
    // when the screen returns after an advertisement.
    views.gameOverController->onFirstShow.Subscribe(hud, hideHud);
    views.chapterCompleteController->onFirstShow.Subscribe(hud, hideHud);
    return tiers;
}

// Leaves gameContext unset; ConnectViews fills it in.
RewardController& AddRewards(SceneObject& root, const RunViewSources& sources) {
    auto& rewards = root.AddChild("Rewards").Add<RewardController>();
    rewards.agentManager = &sources.agentManager;
    rewards.spawner = &sources.spawner;
    rewards.database = &sources.database;
    rewards.dropTemplate = LootDropTemplate();
    rewards.softCurrencyType = sources.database.Current().currencyConfigData.softCurrency;
    return rewards;
}

}  // namespace

CampaignViews BuildCampaignViews(SceneObject& root, const RunViewSources& sources) {
    CampaignViews views;
    const Tiers tiers = BuildSharedViews(views, root, sources, GameMode::CAMPAIGN);
    // Not veiled like the panels: it lies inside the display, so fading that would fade the choice
    // as well.
    views.abilitySelectorController = &BuildAbilityChoice(tiers.choices);
    views.newStageController = &BuildStagePanel(tiers.panels, *sources.hero.stats, sources.database);
    VeilHud(tiers.hud, views.newStageController->onShown, views.newStageController->onHide);
    views.rewardController = &AddRewards(root, sources);
    // Needs both the coin counter from BuildSharedViews and the rewards made just above.
    AddLootCounter(*views.softCurrencyController, *views.rewardController, *sources.hero.stats);
    return views;
}

EndlessViews BuildEndlessViews(SceneObject& root, const RunViewSources& sources) {
    EndlessViews views;
    const Tiers tiers = BuildSharedViews(views, root, sources, GameMode::ENDLESS);
    views.abilityRouletteController = &BuildRoulette(tiers.choices);
    views.newFloorController = &BuildFloorPanel(tiers.panels);
    VeilHud(tiers.hud, views.newFloorController->onShow, views.newFloorController->onHide);
    views.endlessRewardController = &root.AddChild("Rewards").Add<EndlessRewardController>();
    return views;
}

void ConnectViews(const CampaignViews& views, GameContext& context) {
    views.pauseMenuController->gameContext = &context;
    views.rewardController->gameContext = &context;
    // With this set, InitializeChapter uses it and does not search the scene for a context.
    views.newStageController->towerProgress->gameContext = &context;
}

void ConnectViews(const EndlessViews& views, BaseGameContext& context) {
    views.pauseMenuController->gameContext = &context;
    views.endlessRewardController->gameContext = &context;
}

}  // namespace quenvald
