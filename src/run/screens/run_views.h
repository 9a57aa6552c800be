#pragma once

namespace quenvald {

class AbilityRouletteController;
class AbilitySelectorController;
class AgentManager;
class BaseGameContext;
class ChapterCompleteController;
class Database;
class EndlessRewardController;
class GameContext;
class GameOverController;
class Hero;
class HpBarController;
class NewFloorController;
class NewStageController;
class PauseButtonController;
class PauseMenuController;
class PayToReviveController;
class RewardController;
class SceneObject;
class SoftCurrencyController;
class Spawner;
class StageInfoController;
class SwipeToShootController;

// What a run's views watch. The hero must have its sheet.
struct RunViewSources {
    Hero& hero;
    Spawner& spawner;
    AgentManager& agentManager;
    const Database& database;
};

// The head-up display and the screens that both modes have. All start hidden.
struct RunViews {
    // The safe area of the head-up display, below every screen, for further controls such as the ultimate's button.
    SceneObject* hudArea = nullptr;
    HpBarController* hpBarController = nullptr;
    StageInfoController* stageInfoController = nullptr;
    SwipeToShootController* swipeToShootController = nullptr;
    PauseButtonController* pauseButtonController = nullptr;
    SoftCurrencyController* softCurrencyController = nullptr;
    PauseMenuController* pauseMenuController = nullptr;
    PayToReviveController* payToReviveController = nullptr;
    GameOverController* gameOverController = nullptr;
    ChapterCompleteController* chapterCompleteController = nullptr;
};

struct CampaignViews : RunViews {
    NewStageController* newStageController = nullptr;
    AbilitySelectorController* abilitySelectorController = nullptr;
    RewardController* rewardController = nullptr;
};

struct EndlessViews : RunViews {
    NewFloorController* newFloorController = nullptr;
    AbilityRouletteController* abilityRouletteController = nullptr;
    EndlessRewardController* endlessRewardController = nullptr;
};

CampaignViews BuildCampaignViews(SceneObject& root, const RunViewSources& sources);
EndlessViews BuildEndlessViews(SceneObject& root, const RunViewSources& sources);

// Introduces the context to the views that ask it questions.
void ConnectViews(const CampaignViews& views, GameContext& context);
void ConnectViews(const EndlessViews& views, BaseGameContext& context);

}  // namespace quenvald
