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
class ChapterCompleteController;
class ChapterRegistry;
class Collider;
class CostResult;
class CurrencyController;
class Database;
class EventDispatcher;
class GameAdsManager;
class GameData;
class GameOverController;
class GearRegistry;
class Hero;
class HeroStats;
class HeroVisualController;
class HpBarController;
class LocalizationManager;
class PauseButtonController;
class PauseMenuController;
class PayToReviveController;
class PlayerRegistry;
class RewardManager;
class SlowMotionController;
class SoftCurrencyController;
class SoundManager;
class Spawner;
class StageInfoController;
class StageLayoutScriptableList;
class SwipeToShootController;
class TalentRegistry;
class UnlockManager;
struct CurrencyInfoData;
struct RunResultEvent;
struct RunSuccessEvent;

// What a campaign run and an endless one have in common: it resolves the services, arms the hero, starts a fight on the
// swipe, leads from a death to a revive or to the end, keeps the session timer and owns the one way out.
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
    const AbilityData* healAbilityData = nullptr;
    Spawner* spawner = nullptr;
    Hero* hero = nullptr;
    HeroStats* heroStats = nullptr;
    AgentManager* agentManager = nullptr;
    BulletManager* bulletManager = nullptr;
    HeroVisualController* heroVisualController = nullptr;
    SlowMotionController* slowMotionController = nullptr;
    StageLayoutScriptableList* stageLayoutScriptableList = nullptr;

    StageInfoController* stageInfoController = nullptr;
    HpBarController* hpBarController = nullptr;
    PauseButtonController* pauseButtonController = nullptr;
    SoftCurrencyController* softCurrencyController = nullptr;
    SwipeToShootController* swipeToShootController = nullptr;
    PauseMenuController* pauseMenuController = nullptr;
    PayToReviveController* payToReviveController = nullptr;
    GameOverController* gameOverController = nullptr;
    ChapterCompleteController* chapterCompleteController = nullptr;

    // These are resolved when the run begins, which is after all else in its scene has been created.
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

    // A fight is under way, and the hero is up.
    virtual bool IsInPlay() const = 0;

    // Those of a pool that are unlocked and under their limit, in its order. The heal needs a wound.
    std::vector<const AbilityData*> GetAbilityCandidate(std::span<const AbilityData* const> abilityPool) const;

    // Play begins, with whatever stage is loaded.
    virtual void StartLevel();
    // Every way out of a run goes through here.
    void ExitGame();

    // A run's views are built around its context, so it cannot be added last as other contexts are. It waits instead,
    // and its scene calls Begin when all else has been created.
    void Created() final {}
    void Begin() { Context::Created(); }
    void FocusChanged(bool focused) override;

protected:
    using Timer = SessionTimer;

    void OnContextInitialized() override;
    void InitializeHero();
    void PrepareDefaultLayout();

    // Where the two modes differ.

    virtual void EnterPlay() = 0;
    virtual void EnterDead() = 0;
    // The stage's or the wave's last enemy is gone, and the hero is up.
    virtual void OnFightWon() = 0;
    // The price of each revive in turn.
    virtual std::span<const CurrencyInfoData> RevivePrices() const = 0;
    virtual bool CanRevive() const;
    virtual void ShowReviveScreen() = 0;
    virtual void ShowGameOver(bool gaveUp) = 0;
    virtual void OnRevived() {}
    virtual void OnExitGame() {}
    virtual void OnLanguageChange();

    // A fight won while the hero is down counts once the hero is revived.
    void OnArenaCleared();
    void TakeAbility(const AbilityData& ability, const std::vector<const AbilityData*>& offered);
    const CurrencyInfoData& GetReviveCurrencyData() const;

    void SendGameStartEvent(bool firstTime) const;
    void Describe(RunResultEvent& event) const;
    void Describe(RunSuccessEvent& event, bool firstTime) const;

    bool HasExited() const { return _hasExited; }

    Timer _sessionTimer;

private:
    void ResolveServices();
    void WireViews();
    void OnSwipe();
    Routine StartLevelOncePrewarmed();

    void PauseIfAway();

    void OnCharacterDead();
    void HandleCharacterDeath();
    void OnRevive(bool freeRevive);
    void OnReviveSuccess(const CostResult& costResult);
    void OnGiveUp();
    void FailRun(bool giveUp);
    void OnGameOverContinue();

    std::vector<Collider*> _stageBounds;
    // The title keys of the abilities picked, for the run's events.
    std::vector<std::string> _selectedAbilities;
    bool _isWinPending = false;
    bool _hasExited = false;
};

}  // namespace quenvald
