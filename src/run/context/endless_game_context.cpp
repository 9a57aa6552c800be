#include "run/context/endless_game_context.h"

#include "framework/catalog/database.h"
#include "framework/events/event_dispatcher.h"
#include "framework/localization/localization_manager.h"
#include "platform/core/random.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/endless_floor_data.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/loot_data.h"
#include "progression/events/progression_events.h"
#include "progression/wallet/player_registry.h"
#include "run/context/agent_pools.h"
#include "run/context/game_context_constants.h"
#include "run/enemies/agent_manager.h"
#include "run/enemies/templates/enemy_looks.h"
#include "run/hero/hero.h"
#include "run/hud/hp_bar_controller.h"
#include "run/hud/pause_button_controller.h"
#include "run/hud/stage_info_controller.h"
#include "run/hud/swipe_to_shoot_controller.h"
#include "run/loot/endless_reward_controller.h"
#include "run/loot/owed_endless_loot.h"
#include "run/screens/revive/pay_to_revive_controller.h"
#include "run/screens/roulette/ability_roulette_controller.h"
#include "run/screens/run_end/chapter_complete_controller.h"
#include "run/screens/run_end/game_over_controller.h"
#include "run/screens/stage_start/new_floor_controller.h"
#include "run/spawning/spawner.h"
#include "run/stats/hero_stats.h"
#include "run/time/game_time.h"

namespace quenvald {

const EndlessFloorProgressionDataElement& EndlessGameContext::FloorData() const {
    return *_floorData;
}

ContextSpecificParams EndlessGameContext::SpecificEventParams() const {
    namespace Keys = GameContextConstants;
    return {{Keys::GameMode, "ENDLESS"}, {Keys::FloorIndex, _floorData->index}, {Keys::WaveIndex, _waveCount + 1}};
}

void EndlessGameContext::SetGameSimulationSpeed(float speed) {
    GameTime::SetSimulationSpeed(speed);
}

// Start-up

void EndlessGameContext::OnContextInitialized() {
    BaseGameContext::OnContextInitialized();
    const int floorsCompleted = playerRegistry->PlayerProfile().LastEndlessFloorCompleted();
    _floorData = &database->Current().endlessFloorProgressionData.GetFloorData(floorsCompleted);

    WireEndlessViews();
    RegisterStates();
    spawner->OnComplete.Subscribe(*this, &EndlessGameContext::OnArenaCleared);
    agentManager->OnAbilityAgentDestroyed.Subscribe(*this, &EndlessGameContext::OnAbilityAgentDestroyed);
    eventDispatcher->Add(GameEvent::RequestSkipStage, *this, &EndlessGameContext::SkipLevel);
    OnGameLoaded.Raise();
    onGameLoaded.Raise();

    InitializeHero();
    InitializeFloor();
    // A floor begins with the same wave on every visit.
    RandomGenerator floorsOwn(static_cast<std::uint64_t>(floorsCompleted));
    LoadNextWave(floorsOwn);
    SendGameStartEvent(false);
    _stateMachine.ChangeState(State::FloorProgress);
}

void EndlessGameContext::WireEndlessViews() {
    endlessRewardController->Construct(*database, Service<OwedEndlessLoot>());
    newFloorController->OnContinue.Subscribe(*this, [this] { _stateMachine.ChangeState(State::SwipeToShoot); });
    abilityRouletteController->OnAbilitySelected.Subscribe(*this, &EndlessGameContext::OnAbilitySelected);
    abilityRouletteController->OnHidden.Subscribe(*this, [this] { CallAfter(0, [this] { SpinIfDue(); }); });
}

void EndlessGameContext::RegisterStates() {
    const auto add = [this](State state, std::function<void()> enter, std::function<void()> exit = {}) {
        _stateMachine.RegisterState(state, {.OnEnter = std::move(enter), .OnExit = std::move(exit)});
    };
    add(
        State::Play, [this] { OnEnterPlay(); }, [this] { hero->playEnabled = false; });
    add(
        State::FloorProgress, [this] { OnEnterFloorProgress(); }, [this] { newFloorController->Hide(); });
    add(
        State::SwipeToShoot, [this] { swipeToShootController->Show(); }, [this] { swipeToShootController->Hide(); });
    add(State::Dead, {});
    add(State::LevelComplete, [this] { OnEnterLevelComplete(); });
}

void EndlessGameContext::InitializeFloor() {
    const DatabaseConfig& catalog = database->Current();
    _waves.emplace(*_floorData, catalog.chapters);
    PopulateAgentPools(agentManager->PoolGroup(), _waves->Sources());
    PrewarmEnemyPictures({&gameData->adventureData->abilityAgentData->data, 1});
    agentManager->abilityAgentHp = IntVec2{_floorData->abilityHpMin, _floorData->abilityHpMax};
    SetGameSimulationSpeed(_floorData->simSpeed);
    endlessRewardController->SetLootTable(*catalog.assetManager.GetAsset<LootTableData>(_floorData->lootTable));
}

void EndlessGameContext::OnEnterFloorProgress() {
    stageInfoController->Hide();
    hpBarController->Hide();
    pauseButtonController->Hide();
    newFloorController->Show(std::to_string(_floorData->index + 1));
}

void EndlessGameContext::OnLanguageChange() {
    BaseGameContext::OnLanguageChange();
    newFloorController->Refresh();
    abilityRouletteController->Refresh();
}

// The waves

void EndlessGameContext::LoadNextWave(RandomGenerator& random) {
    const int number = _waveCount + 1;
    stageInfoController->SetInfo(
        {localizer->TranslateWithArgs("SCRIPT_Endless_Wave", number), number, _floorData->waves});

    const StageData& wave = _waves->Draw(random);
    spawner->InitializeStage(wave, nullptr);
    hero->LoadStage(&wave, nullptr);
    onLevelStart.Raise(number);
}

void EndlessGameContext::OnEnterPlay() {
    hero->playEnabled = true;
    stageInfoController->Show();
    hpBarController->Show();
    pauseButtonController->Show();
}

void EndlessGameContext::OnFightWon() {
    if (++_waveCount >= _floorData->waves) {
        _stateMachine.ChangeState(State::LevelComplete);
        return;
    }
    LoadNextWave(Random::Global());
    StartLevel();
}

void EndlessGameContext::SkipLevel() {
    if (hero->IsDown() || _stateMachine.IsCurrentState(State::LevelComplete)) return;
    spawner->ClearStage();
    _stateMachine.ChangeState(State::LevelComplete);
}

void EndlessGameContext::OnEnterLevelComplete() {
    abilityRouletteController->Hide();
    chapterCompleteController->Show(ChapterCompleteController::Parameters{false});
    playerRegistry->CompleteEndlessFloor();

    GameCompleteEvent event;
    Describe(event, false);
    eventDispatcher->Dispatch(event);
    onLevelComplete.Raise();
}

// Death

std::span<const CurrencyInfoData> EndlessGameContext::RevivePrices() const {
    return gameData->adventureData->reviveData;
}

bool EndlessGameContext::CanRevive() const {
    if (!BaseGameContext::CanRevive()) return false;
    const CurrencyInfoData& price = GetReviveCurrencyData();
    return playerRegistry->CanConsume(price.currencyType->id, price.quantity);
}

void EndlessGameContext::ShowReviveScreen() {
    payToReviveController->Show(
        PayToReviveController::Parameters{0, heroStats->reviveCount, heroStats->rewards, GetReviveCurrencyData()});
}

void EndlessGameContext::ShowGameOver(bool /*gaveUp*/) {
    abilityRouletteController->Hide();
    gameOverController->Show(GameOverController::Parameters{false});
}

void EndlessGameContext::OnRevived() {
    if (const AbilityData* held = std::exchange(_heldAbility, nullptr)) OnAbilitySelected(*held);
    SpinIfDue();
}

// The ability ball

void EndlessGameContext::OnAbilityAgentDestroyed() {
    ++_spinsDue;
    SpinIfDue();
}

void EndlessGameContext::SpinIfDue() {
    if (_spinsDue == 0 || !IsInPlay() || HasExited() || abilityRouletteController->IsShown()) return;

    _abilityCandidates = GetAbilityCandidate(database->Current().abilities);
    std::erase(_abilityCandidates, goldDropAbilityData);
    if (_abilityCandidates.empty()) {
        _spinsDue = 0;
        return;
    }
    --_spinsDue;
    abilityRouletteController->Show(_abilityCandidates);
}

void EndlessGameContext::OnAbilitySelected(const AbilityData& ability) {
    if (hero->IsDown()) {
        _heldAbility = &ability;
    } else {
        TakeAbility(ability, _abilityCandidates);
    }
}

}  // namespace quenvald
