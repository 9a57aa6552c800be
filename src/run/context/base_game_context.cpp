/*
 * Carries a run from the swipe that starts it to the loading of the main scene. Start-up resolves
 * the services and wires the views, whose signals then drive the rest: a swipe starts the fight, a
 * cleared arena wins it, and a death leads to a revive or to game over. heroStats holds the counts
 * that prices, candidates and events share. _isWinPending keeps a win that came while the hero was
 * down, and _hasExited makes the way out a single trip.
 */
#include "run/context/base_game_context.h"

#include "framework/ads/game_ads_manager.h"
#include "framework/catalog/database.h"
#include "framework/events/event_dispatcher.h"
#include "framework/localization/localization_manager.h"
#include "framework/sound/sound_manager.h"
#include "platform/app/application.h"
#include "platform/physics/collider.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/hero_data.h"
#include "progression/catalog/template_sorts.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/events/progression_events.h"
#include "progression/gear/gear_registry.h"
#include "progression/rewards/reward_manager.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/talents/talent_registry.h"
#include "progression/views/currency_controller.h"
#include "progression/views/not_enough_currency_controller.h"
#include "progression/wallet/player_registry.h"
#include "run/arena/stage_layout_scriptable_list.h"
#include "run/bullets/bullet_manager.h"
#include "run/enemies/agent_manager.h"
#include "run/hero/hero.h"
#include "run/hero/hero_visual_controller.h"
#include "run/hud/hp_bar_controller.h"
#include "run/hud/pause_button_controller.h"
#include "run/hud/soft_currency_controller.h"
#include "run/hud/stage_info_controller.h"
#include "run/hud/swipe_to_shoot_controller.h"
#include "run/scene/fight_pictures.h"
#include "run/screens/ability_choice/ability_selected_event.h"
#include "run/screens/pause/pause_menu_controller.h"
#include "run/screens/revive/pay_to_revive_controller.h"
#include "run/screens/run_end/chapter_complete_controller.h"
#include "run/screens/run_end/game_over_controller.h"
#include "run/spawning/spawner.h"
#include "run/stats/hero_stats.h"
#include "run/stats/hero_stats_initializer.h"

namespace quenvald {
namespace {

// Seconds from the hero's fall to the screen that follows it.
constexpr float DeathDelay = 1;

// The default weapon stands in both when nothing is equipped and when the equipped gear has no
// weapon data.
const WeaponData& ChooseWeapon(const DatabaseConfig& catalog, const GearRegistry& gear) {
    IGearProfile* equipped = gear.GetEquippedGearByType(*catalog.gameData.weaponGearType);
    const WeaponData* weapon = equipped ? catalog.GetWeaponDataByGear(catalog.GetGearById(equipped->id)) : nullptr;
    return weapon ? *weapon : *catalog.gameData.defaultWeaponData;
}

// Returns null for a hero without an ultimate or below the level that unlocks it, so the hero's
// Initialize has to accept null.
const UltimateData* ChooseUltimate(const DatabaseConfig& catalog, IHeroProfile& profile) {
    const HeroData& hero = *catalog.GetHeroeById(profile.heroId);
    if (hero.HasNoUltimate() || !hero.HasUnlockedUltimate(profile.level)) return nullptr;
    return hero.GetUltimateFromHeroLevel(profile.level);
}

}  // namespace

// Start-up

void BaseGameContext::OnContextInitialized() {
    // Has to come first, because the lines below and WireViews use the pointers that it sets.
    ResolveServices();
    Service<NotEnoughCurrencyController>().hasStoreAccess = false;
    currencyController->Hide();
    playerRegistry->StartGame();

    hero->OnDead.Subscribe(*this, &BaseGameContext::OnCharacterDead);
    localizer->OnLanguageChange.Subscribe(*this, &BaseGameContext::OnLanguageChange);
    // The time reaches heroStats when the timer pauses, and the death and result events read that
    // copy rather than the timer.
    _sessionTimer.OnPaused.Subscribe(*this, [this] { heroStats->sessionTime = _sessionTimer.time; });
    WireViews();

    // The layout's colliders are kept so that PrepareDefaultLayout can fill the shared list again
    // at any time.
    _stageBounds = Instantiate(gameData->defaultStageLayout->Recipe()).FindAllInChildren<Collider>();
    PrepareDefaultLayout();
}

void BaseGameContext::ResolveServices() {
    database = &Service<Database>();
    playerRegistry = &Service<PlayerRegistry>();
    chapterRegistry = &Service<ChapterRegistry>();
    gearRegistry = &Service<GearRegistry>();
    rewardManager = &Service<RewardManager>();
    talentRegistry = &Service<TalentRegistry>();
    eventDispatcher = &Service<EventDispatcher>();
    soundManager = &Service<SoundManager>();
    unlockManager = &Service<UnlockManager>();
    currencyController = &Service<CurrencyController>();
    localizer = &Service<LocalizationManager>();
    adsManager = &Service<GameAdsManager>();
}

void BaseGameContext::WireViews() {
    swipeToShootController->OnSwipe.Subscribe(*this, &BaseGameContext::OnSwipe);
    swipeToShootController->Hide();

    pauseMenuController->Construct(*soundManager);
    pauseMenuController->Hide();
    pauseMenuController->OnHome.Subscribe(*this, &BaseGameContext::ExitGame);
    // The menu stops the clock for as long as it is up. FocusChanged relies on this and leaves the
    // resuming to the menu when it is shown.
    pauseMenuController->OnShown.Subscribe(*this, [this] { _sessionTimer.Pause(); });
    pauseMenuController->OnHidden.Subscribe(*this, [this] { _sessionTimer.Resume(); });

    payToReviveController->Construct(*playerRegistry, *database, *currencyController, *adsManager);
    payToReviveController->OnRevive.Subscribe(*this, &BaseGameContext::OnRevive);
    payToReviveController->OnContinue.Subscribe(*this, &BaseGameContext::OnGiveUp);
    payToReviveController->Hide();

    gameOverController->OnContinue.Subscribe(*this, &BaseGameContext::OnGameOverContinue);
    gameOverController->Hide();
    chapterCompleteController->OnContinue.Subscribe(*this, &BaseGameContext::ExitGame);
    chapterCompleteController->Hide();
}

void BaseGameContext::PrepareDefaultLayout() {
    // Clearing first lets this run again without doubling the bounds, and drops whatever another
    // layout had added.
    stageLayoutScriptableList->Clear();
    for (Collider* collider : _stageBounds) {
        stageLayoutScriptableList->Add(collider);
    }
}

void BaseGameContext::InitializeHero() {
    const DatabaseConfig& catalog = database->Current();
    // The hero and the bullet manager get the same weapon, so the choice is made once here.
    const WeaponData& weapon = ChooseWeapon(catalog, *gearRegistry);
    hero->Initialize(weapon, ChooseUltimate(catalog, *playerRegistry->GetSelectedHeroProfile()));
    bulletManager->Initialize(*hero, weapon);
    HeroStatsInitializer(*this).Initialize();
    hero->Reset();
    heroVisualController->Construct(*database, *gearRegistry, *playerRegistry);
}

// The fight

void BaseGameContext::OnSwipe() {
    StartRoutine(StartLevelOncePrewarmed());
}

// A larger screen takes more frames to rasterise what the fight will show, and the fight waits for it rather than
// rasterise in its midst; but not for ever, should the atlas keep starting afresh.
Routine BaseGameContext::StartLevelOncePrewarmed() {
    constexpr int MostFramesToWait = 180;
    int frames = 0;
    do {
        // The wait precedes the check, so at least one frame passes even when the pictures are
        // ready. If they never are, the fight starts after 180 frames, about 3 seconds at 60
        // frames a second.
        co_await EndOfFrame;
    } while (!FightPicturesAreReady() && ++frames < MostFramesToWait);
    StartLevel();
}

void BaseGameContext::StartLevel() {
    hero->StartStage();
    EnterPlay();
    // Raised ahead of the spawner, so that listeners hear of the start before they can hear of a
    // win.
    OnLevelStarted.Raise();
    // Last, because a stage without enemies is won at once.
    spawner->StartStage();
    PauseIfAway();
}

void BaseGameContext::OnArenaCleared() {
    // Leaving resets the agents, and a cleared arena must not turn into a win once the run is
    // over.
    if (_hasExited) return;
    // If the hero falls as the last enemy does, the win waits. OnReviveSuccess calls this again,
    // whereas giving up forfeits it.
    _isWinPending = hero->IsDown();
    if (!_isWinPending) OnFightWon();
}

std::vector<const AbilityData*> BaseGameContext::GetAbilityCandidate(
    std::span<const AbilityData* const> abilityPool) const {
    std::vector<const AbilityData*> candidates;
    for (const AbilityData* ability : abilityPool) {
        // A negative count means no limit. With a count of 2, an ability held once still qualifies
        // and one held twice does not.
        const bool isUnderLimit = ability->count < 0 || heroStats->GetAbilityCount(*ability) < ability->count;
        // Healing is held back while it would do nothing.
        const bool isUseless = ability == healAbilityData && hero->HasFullHealth();
        if (isUnderLimit && !isUseless && unlockManager->IsAbilityUnlocked(*ability)) candidates.push_back(ability);
    }
    return candidates;
}

void BaseGameContext::TakeAbility(const AbilityData& ability, const std::vector<const AbilityData*>& offered) {
    _selectedAbilities.push_back(ability.title);
    // Applied before it is counted, so the stats do not yet include this pick while it takes
    // effect.
    ability.Apply(*this, true);
    heroStats->AddAbility(ability);
    eventDispatcher->Dispatch(AbilitySelectedEvent{{}, SpecificEventParams(), &ability, offered});
}

// A fight must not go on while the player cannot see it, so the pause menu opens as the focus goes, and is still up
// when it comes back.
void BaseGameContext::FocusChanged(bool focused) {
    if (!focused) {
        _sessionTimer.Pause();
        PauseIfAway();
        return;
    }
    // An open menu resumes the timer when it is hidden. Resuming here as well would count the time
    // spent in the menu.
    if (pauseMenuController->IsShown()) return;
    _sessionTimer.Resume();
    if (IsInPlay()) pauseMenuController->Show();
}

// Play may also begin while the player is away: a swipe's fight starts a few frames after it, and an advertisement's
// revive when the advertisement ends.
void BaseGameContext::PauseIfAway() {
    if (!App().IsFocused() && IsInPlay() && !_hasExited) pauseMenuController->Show();
}

void BaseGameContext::OnLanguageChange() {
    // Views outside this list get no refresh from here, so one that shows text during a fight has
    // to be added.
    for (UIViewController* view : std::initializer_list<UIViewController*>{
             stageInfoController, hpBarController, pauseButtonController, softCurrencyController,
             swipeToShootController, payToReviveController}) {
        view->Refresh();
    }
}

// Death

void BaseGameContext::OnCharacterDead() {
    // ExitGame cancels this call, so a run that is left within the delay shows neither the revive
    // screen nor game over.
    CallAfter(DeathDelay, [this] { HandleCharacterDeath(); });
    EnterDead();
}

void BaseGameContext::HandleCharacterDeath() {
    if (CanRevive()) {
        ShowReviveScreen();
    } else {
        FailRun(false);
    }
    // Sent after the screen is chosen, so on a final death the GameFailedEvent from FailRun goes
    // out before this one.
    eventDispatcher->Dispatch(
        PlayerDiedEvent{{}, SpecificEventParams(), _selectedAbilities, heroStats->reviveCount, heroStats->sessionTime});
}

bool BaseGameContext::CanRevive() const {
    // There is one price for each revive: three prices allow revives at counts 0, 1 and 2, and
    // none at 3.
    return heroStats->reviveCount < std::ssize(RevivePrices());
}

const CurrencyInfoData& BaseGameContext::GetReviveCurrencyData() const {
    // Call this only while CanRevive holds, or the index runs past the last price.
    return RevivePrices()[static_cast<std::size_t>(heroStats->reviveCount)];
}

void BaseGameContext::OnRevive(bool freeRevive) {
    if (freeRevive) {
        // The result is shared with purchases, so it is cleared to keep an earlier cost out of the
        // ReviveEvent.
        playerRegistry->costResult.Clear();
        OnReviveSuccess(playerRegistry->costResult);
        return;
    }
    const CurrencyInfoData& price = GetReviveCurrencyData();
    // The revive itself happens in the callback. Until that comes, the count, the health and the
    // screen stay as they are.
    playerRegistry->TryConsume(price.currencyType->id, price.quantity, {*this, &BaseGameContext::OnReviveSuccess});
}

void BaseGameContext::OnReviveSuccess(const CostResult& costResult) {
    payToReviveController->Hide();
    // Raised before the event, so the first revive reports 1, and the next price applies from here
    // on.
    ++heroStats->reviveCount;
    hero->AddHp(heroStats->maxHp);
    hero->Revive();
    eventDispatcher->Dispatch(ReviveEvent{{}, SpecificEventParams(), heroStats->reviveCount, costResult});
    EnterPlay();
    OnRevived();
    // Comes after Revive, because OnArenaCleared would put the win off again if the hero were
    // still down.
    if (_isWinPending) OnArenaCleared();
    PauseIfAway();
}

void BaseGameContext::OnGiveUp() {
    payToReviveController->Hide();
    FailRun(true);
}

// giveUp tells a player who declined a revive from one who had none left.
void BaseGameContext::FailRun(bool giveUp) {
    ShowGameOver(giveUp);
    GameFailedEvent event;
    Describe(event);
    event.giveUp = giveUp;
    eventDispatcher->Dispatch(event);
}

// The way out

void BaseGameContext::OnGameOverContinue() {
    // Raised before ExitGame, so listeners run while the agents and the scene are still in place.
    OnGameOver.Raise();
    ExitGame();
}

void BaseGameContext::ExitGame() {
    // The pause menu, game over and chapter completion all lead here, and only the first call gets
    // through.
    if (std::exchange(_hasExited, true)) return;
    OnLevelComplete.Raise();
    OnExitGame();
    // Drops a death screen that is still waiting for its delay, which would otherwise open during
    // the exit.
    CancelDelayedCalls();
    // Unsubscribed before the agents are reset, so that a death during the teardown cannot begin
    // the death sequence again.
    hero->OnDead.UnsubscribeAll(*this);
    agentManager->ResetAll();
    LoadScene(mainSceneName);
}

// Events

void BaseGameContext::SendGameStartEvent(bool firstTime) const {
    // The cost sent is whatever the player registry holds at this moment, so this has to go out
    // before another purchase or a free revive changes it.
    eventDispatcher->Dispatch(GameStartEvent{{}, firstTime, SpecificEventParams(), playerRegistry->costResult, mode});
}

// Fills what won and lost runs have in common. Callers add their own fields, as FailRun does with
// giveUp.
void BaseGameContext::Describe(RunResultEvent& event) const {
    event.contextSpecificParams = SpecificEventParams();
    event.softCurrencyReward = heroStats->softCurrency;
    event.allAbilities = _selectedAbilities;
    event.rewards = heroStats->rewards;
    event.reviveCount = heroStats->reviveCount;
    event.timeInSeconds = heroStats->sessionTime;
}

void BaseGameContext::Describe(RunSuccessEvent& event, bool firstTime) const {
    // With one argument this picks the overload for RunResultEvent, so it does not call itself.
    Describe(event);
    event.remainingHp = heroStats->hp;
    event.firstTime = firstTime;
}

}  // namespace quenvald
