#pragma once

namespace quenvald {

class DatabaseConfig;
class SceneObject;
class TutorialController;
struct MainMenuViews;

// The host, its pop-up and the overlays "LevelUpTutorial", "TalentTutorial" and "WeaponTutorial". Add them after the
// screens that they point at.
TutorialController& AddTutorials(SceneObject& canvas, SceneObject& popUps, const MainMenuViews& menu,
                                 SceneObject& currencyBar, const DatabaseConfig& catalog);

}  // namespace quenvald
