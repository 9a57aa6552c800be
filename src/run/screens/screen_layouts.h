#pragma once

#include "progression/catalog/game_mode.h"

// The screens of a run. Each covers its parent, which covers the screen, and starts hidden.
namespace quenvald {

class AbilityRouletteController;
class AbilitySelectorController;
class ChapterCompleteController;
class Database;
class GameOverController;
class HeroStats;
class NewFloorController;
class NewStageController;
class PauseMenuController;
class PayToReviveController;
class SceneObject;

NewStageController& BuildStagePanel(SceneObject& canvas, const HeroStats& heroStats, const Database& database);
NewFloorController& BuildFloorPanel(SceneObject& canvas);
// Leaves the top and the bottom of the screen free for the stage's banner and the hit points.
AbilitySelectorController& BuildAbilityChoice(SceneObject& canvas);
// Takes no taps: the fight goes on around it.
AbilityRouletteController& BuildRoulette(SceneObject& canvas);
PauseMenuController& BuildPauseMenu(SceneObject& canvas, const HeroStats& heroStats);
PayToReviveController& BuildReviveScreen(SceneObject& canvas, GameMode mode);
GameOverController& BuildGameOver(SceneObject& canvas, const HeroStats& heroStats, const Database& database);
ChapterCompleteController& BuildChapterComplete(SceneObject& canvas, const HeroStats& heroStats,
                                                const Database& database, GameMode mode);

}  // namespace quenvald
