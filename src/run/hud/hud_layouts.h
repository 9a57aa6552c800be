#pragma once

#include "progression/catalog/game_mode.h"

// The pieces of the head-up display. Each view covers its parent, which covers the screen, and starts hidden. Only the
// pause button takes taps: everywhere else the finger steers.
namespace quenvald {

// How far the stage's goal swells when the last enemy is in.
inline constexpr float StageGoalPunch = 1.35f;
// How far below the safe area's top the bar along the top reaches, in canvas units: to the lower edge of the loot
// counter, which hangs below the coins and deeper than the stage banner. The arena's ceiling is framed no lower, so
// nothing in the fight passes behind it.
inline constexpr float TopBarDepth = 166;

class CurrencyTypeData;
class Hero;
class HeroStats;
class HpBarController;
class PauseButtonController;
class PauseMenuController;
class RewardController;
class SceneObject;
class SoftCurrencyController;
class Spawner;
class StageInfoController;
class SwipeToShootController;

// Along the top.
PauseButtonController& BuildPauseButton(SceneObject& hud, PauseMenuController& menu);
StageInfoController& BuildStageBanner(SceneObject& hud, Spawner& spawner, GameMode mode);
SoftCurrencyController& BuildCoinCounter(SceneObject& hud, const CurrencyTypeData& coins);
// Below the coin counter, with which it is shown and hidden.
void AddLootCounter(SoftCurrencyController& coinCounter, RewardController& rewards, const HeroStats& heroStats);

// Along the bottom, clear of the ultimate's corner.
HpBarController& BuildHpBar(SceneObject& hud, Hero& hero);
void AddPositionSlider(SceneObject& safeArea, const Hero& hero);
SwipeToShootController& BuildSwipePrompt(SceneObject& hud);

}  // namespace quenvald
