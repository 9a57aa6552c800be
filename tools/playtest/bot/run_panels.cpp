/*
 * Tells the bot which screen of a run is waiting for the player and which button leads past it.
 * PlainWayOn holds the order of precedence, and the swipe prompt and the ability cards get their
 * turn only when it finds nothing.
 */
#include "playtest/bot/run_panels.h"

#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "playtest/bot/ability_taste.h"
#include "run/context/base_game_context.h"
#include "run/hud/swipe_to_shoot_controller.h"
#include "run/screens/ability_choice/ability_selector_controller.h"
#include "run/screens/pause/pause_menu_controller.h"
#include "run/screens/revive/pay_to_revive_controller.h"
#include "run/screens/run_end/chapter_complete_controller.h"
#include "run/screens/run_end/game_over_controller.h"
#include "run/screens/stage_start/new_floor_controller.h"
#include "run/screens/stage_start/new_stage_controller.h"

namespace quenvald {
namespace {

// Null counts as not up, so a run that lacks one of the panels needs no special case.
bool IsUp(const Component* panel) {
    return panel && panel->IsActiveAndEnabled();
}

}  // namespace

// These three are looked up once and kept, while the other panels are read from the run at each
// call. One that is not found here stays null for the life of the object.
RunPanels::RunPanels(const BaseGameContext& run)
    : _run(run),
      _abilityChoice(FindComponent<AbilitySelectorController>()),
      _stageStart(FindComponent<NewStageController>()),
      _floorStart(FindComponent<NewFloorController>()) {}

bool RunPanels::IsAnyUp() const {
    return PlainWayOn() || IsUp(_abilityChoice) || AsksForSwipe();
}

bool RunPanels::AsksForSwipe() const {
    return IsUp(_run.swipeToShootController) && !PlainWayOn();
}

bool RunPanels::ShowsVictory() const {
    return IsUp(_run.chapterCompleteController);
}

bool RunPanels::ShowsDefeat() const {
    return IsUp(_run.gameOverController);
}

// Null does not mean that nothing is up: the swipe prompt makes IsAnyUp true but has no button, so
// ask AsksForSwipe as well.
const SceneObject* RunPanels::WayOn(RandomGenerator& whim) const {
    const Button* button = PlainWayOn();
    if (!button && IsUp(_abilityChoice)) button = PickCard(*_abilityChoice, *_run.heroStats, whim);
    return button ? &button->Object() : nullptr;
}

// The order decides when several panels are active together; the pause menu comes first.
const Button* RunPanels::PlainWayOn() const {
    if (IsUp(_run.pauseMenuController)) return _run.pauseMenuController->playButton;
    if (IsUp(_run.payToReviveController)) return _run.payToReviveController->continueButton;
    if (ShowsDefeat()) return _run.gameOverController->continueButton;
    if (ShowsVictory()) return _run.chapterCompleteController->continueButton;
    if (IsUp(_stageStart)) return _stageStart->continueButton;
    if (IsUp(_floorStart)) return _floorStart->continueButton;
    return nullptr;
}

}  // namespace quenvald
