#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/context/context.h"
#include "framework/events/game_events.h"
#include "framework/network_time/run_scene_marker.h"
#include "progression/catalog/game_mode.h"
#include "run/context/session_timer.h"

namespace quenvald {

class AbilityData;
class AgentManager;
class BulletManager;
class ChapterRegistry;
class Collider;
class CurrencyController;
class Database;
class EventDispatcher;
class GameAdsManager;
class GameData;
class GearRegistry;
class Hero;
class HeroStats;
class HeroVisualController;
class LocalizationManager;
class PlayerRegistry;
class RewardManager;
class SlowMotionController;
class SoundManager;
class Spawner;
class StageLayoutScriptableList;
class TalentRegistry;
class UnlockManager;

// What a campaign run and an endless one have in common: it resolves the services, arms the hero, keeps the session
// timer and owns the one way out.
class BaseGameContext : public Context, public RunSceneMarker {
public:
    // A stage or a wave starts.
    Signal<> OnLevelStarted;
    // The run is being left, by whichever way.
    Signal<> OnLevelComplete;
    // Before that, when it is left from the game-over screen.
    Signal<> OnGameOver;

    // The scene sets these.
    GameMode mode = GameMode::CAMPAIGN;
    std::string mainSceneName;
    const GameData* gameData = nullptr;
    Spawner* spawner = nullptr;
    Hero* hero = nullptr;
    HeroStats* heroStats = nullptr;
    AgentManager* agentManager = nullptr;
    BulletManager* bulletManager = nullptr;
    HeroVisualController* heroVisualController = nullptr;
    SlowMotionController* slowMotionController = nullptr;
    StageLayoutScriptableList* stageLayoutScriptableList = nullptr;

    // These are resolved when the context is created, which is after all else in its scene.
    Database* database = nullptr;
    PlayerRegistry* playerRegistry = nullptr;
    ChapterRegistry* chapterRegistry = nullptr;
    GearRegistry* gearRegistry = nullptr;
    RewardManager* rewardManager = nullptr;
    TalentRegistry* talentRegistry = nullptr;
    EventDispatcher* eventDispatcher = nullptr;
    SoundManager* soundManager = nullptr;
    UnlockManager* unlockManager = nullptr;
    CurrencyController* currencyController = nullptr;
    LocalizationManager* localizer = nullptr;
    GameAdsManager* adsManager = nullptr;

    // Where in the run this moment is, for its events.
    virtual ContextSpecificParams SpecificEventParams() const = 0;

    // Those of a pool that are unlocked and under their limit, in its order.
    std::vector<const AbilityData*> GetAbilityCandidate(std::span<const AbilityData* const> abilityPool) const;

    // Every way out of a run goes through here.
    void ExitGame();
};

}  // namespace quenvald
