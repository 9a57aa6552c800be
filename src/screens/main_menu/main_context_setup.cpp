/*
 * Brings the main menu to life once its scene stands, and takes it down again.
 * OnContextInitialized resolves the services into _services, passes them to screens, pop-ups and
 * clocks through their Construct calls, and connects the signals by which these reach one another
 * through the context. Only then does it start the clocks, show the lasting views and jump to the
 * last selected menu. The order counts: whatever can raise a signal starts after its listeners are
 * connected. The view pointers come from MainMenuViews and are used without a check, so the layout
 * must have set them.
 */
#include "framework/ads/game_ads_manager.h"
#include "framework/catalog/database.h"
#include "framework/events/event_dispatcher.h"
#include "framework/localization/localization_manager.h"
#include "framework/network_time/network_time_manager.h"
#include "framework/sound/sound_manager.h"
#include "platform/ui/paged_menu.h"
#include "progression/chapters/chapter_registry.h"
#include "progression/gear/gear_registry.h"
#include "progression/quests/daily_quest_registry.h"
#include "progression/refills/refill_manager.h"
#include "progression/refills/refill_registry.h"
#include "progression/rewards/reward_manager.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/seasons/season_manager.h"
#include "progression/seasons/season_registry.h"
#include "progression/store/purchase_manager.h"
#include "progression/talents/talent_registry.h"
#include "progression/views/not_enough_currency_controller.h"
#include "progression/wallet/player_registry.h"
#include "run/hero/hero_visual_controller.h"
#include "run/loot/owed_endless_loot.h"
#include "run/session/game_session_registry.h"
#include "screens/adventure/adventure_controller.h"
#include "screens/announcement/announcement_controller.h"
#include "screens/character/character_controller.h"
#include "screens/character/hero_selection_controller.h"
#include "screens/daily_quests/daily_quest_controller.h"
#include "screens/equipment/equipment_controller.h"
#include "screens/gear_celebration/gear_celebration_controller.h"
#include "screens/gear_details/equipment_stats_controller.h"
#include "screens/home/home_controller.h"
#include "screens/main_menu/main_context.h"
#include "screens/milestones/milestone_reward_controller.h"
#include "screens/navigation/menu_controller.h"
#include "screens/navigation/menu_navigator_controller.h"
#include "screens/navigation/paged_menu_view_controller.h"
#include "screens/refill/refill_refillable_controller.h"
#include "screens/reward_reveal/chest_opening_controller.h"
#include "screens/season/season_complete_controller.h"
#include "screens/season/season_track_controller.h"
#include "screens/settings/settings_controller.h"
#include "screens/shop/shop_controller.h"
#include "screens/talents/talent_controller.h"
#include "screens/tutorials/tutorial_controller.h"

namespace quenvald {

void MainContext::OnContextInitialized() {
    // Connecting these needs only the view pointers, so it can come before the services are
    // resolved.
    SubscribeToNavigation();
    // Keeps the services in the member and takes a reference to that stored object, since handlers
    // such as OnLanguageChange read _services long after this function has returned.
    const MenuServices& s = _services.emplace(ResolveServices());
    // This writes to a service that outlasts the scene, so the value stays after the menu is gone
    // until something else sets it.
    s.notEnoughCurrency.hasStoreAccess = true;
    // Before any screen shows an amount. An endless floor that was cut short pays here what leaving it would have.
    Service<OwedEndlessLoot>().Pay(s.rewards);
    ConstructScreens(s);
    ConstructPopUpsAndClocks(s);
    SubscribeToRequests(s);
    // Comes before the clocks start: a season pop-up that is brought up by the report below would
    // vanish again if this ran after it.
    HidePopUps();

    // A season that ended while the player was away is reported here, so its pop-up must be listening by now.
    refillManager->Initialize();
    // Needs the Construct call in ConstructPopUpsAndClocks and the OnSeasonComplete subscription
    // in SubscribeToRequests to have been made.
    seasonManager->Initialize();

    ShowPermanentViews(s);
    // The table is filled before OpenPages, which ends in the first jump through OnGoTo.
    ListDestinations();
    OpenPages();

    // A run that was cut short has been paid for.
    if (Service<GameSessionRegistry>().HasActiveSession()) LoadScene(gameSceneName);

    // Takes in the figures anywhere under the paged menu, not just the one in
    // heroVisualController. It also runs when a scene load was requested just above, because that
    // call does not return from this function.
    for (HeroVisualController* figure : pagedMenu->Object().FindAllInChildren<HeroVisualController>()) {
        figure->Construct(s.database, s.gear, s.player);
    }
}

// The initialisers must keep the order in which MenuServices declares its members, or this does
// not compile. Since the members are references, a new service has to be added in both places.
MenuServices MainContext::ResolveServices() const {
    return {
        .player = Service<PlayerRegistry>(),
        .refills = Service<RefillRegistry>(),
        .gear = Service<GearRegistry>(),
        .chapters = Service<ChapterRegistry>(),
        .talents = Service<TalentRegistry>(),
        .quests = Service<DailyQuestRegistry>(),
        .seasons = Service<SeasonRegistry>(),
        .database = Service<Database>(),
        .sound = Service<SoundManager>(),
        .currencyBar = Service<CurrencyController>(),
        .notEnoughCurrency = Service<NotEnoughCurrencyController>(),
        .unlocks = Service<UnlockManager>(),
        .rewards = Service<RewardManager>(),
        .events = Service<EventDispatcher>(),
        .purchases = Service<PurchaseManager>(),
        .localizer = Service<LocalizationManager>(),
        .networkTime = Service<NetworkTimeManager>(),
        .ads = Service<GameAdsManager>(),
    };
}

// Connects what moves the player about: the starts of a run, the jumps to another menu and the
// buttons of the navigation bar. Home and the daily quests share OnGoTo, so a jump behaves the
// same from either.
void MainContext::SubscribeToNavigation() {
    homeController->OnPlay.Subscribe(*this, &MainContext::OnPlay);
    homeController->OnGoTo.Subscribe(*this, &MainContext::OnGoTo);
    dailyQuestController->OnGoTo.Subscribe(*this, &MainContext::OnGoTo);
    adventureController->OnPlay.Subscribe(*this, &MainContext::OnPlayEndless);

    // A roll calls AllowLeavingTalents(false) and the acquired talent calls it with true. Each
    // roll therefore has to end in OnTalentAcquired, or the block stays on.
    talentController->OnTalentRolled.Subscribe(*this, &MainContext::OnTalentRolled);
    talentController->OnTalentAcquired.Subscribe(*this, &MainContext::OnTalentAcquired);
    menuNavigator->OnButtonSelected.Subscribe(*this, &MainContext::OnMenuNavigatorButtonSelected);
}

// Hands the services to the screens that sit in the pages. The daily quests and the season track
// are tabs as well, but get theirs in ConstructPopUpsAndClocks.
void MainContext::ConstructScreens(const MenuServices& s) {
    pagedMenuViewController->Construct();
    menuNavigator->Construct(s.player, s.gear, s.chapters, s.talents, s.quests, s.seasons, s.database, s.unlocks);
    // The shop gets a reference to the season manager before that has been given its own services,
    // so the shop's Construct may keep the reference but must not count on any season state.
    shopController->Construct(s.player, s.chapters, s.seasons, s.database, s.rewards, s.events, s.purchases, s.ads,
                              *seasonManager, *purchaseConfirmationController, s.localizer, s.networkTime);

    characterController->Construct(s.player, s.gear, s.database, s.events, *heroVisualController, s.localizer);
    homeController->Construct(s.player, s.chapters, s.quests, s.seasons, s.database, s.unlocks, s.localizer,
                              s.networkTime);
    adventureController->Construct(s.player, s.events, s.database, s.unlocks, s.localizer);
    talentController->Construct(s.player, s.talents, s.chapters, s.database, s.events, s.unlocks, s.localizer);
    equipmentController->Construct(s.player, s.gear, s.chapters, s.database, s.events, s.unlocks, s.localizer);
}

// Gives the pop-ups, the two event tabs and the clocks what they work with. The clocks do not
// start here: their Initialize calls follow in OnContextInitialized, when the signals are
// connected.
void MainContext::ConstructPopUpsAndClocks(const MenuServices& s) {
    refillManager->Construct(s.player, s.refills, s.database);
    chestOpeningController->Construct(s.gear, s.database, s.localizer);

    tutorialController->Construct(s.player, s.chapters, s.gear, s.talents, s.database, s.unlocks, *pagedMenu,
                                  s.localizer);
    equipmentStatsController->Construct(s.player, s.gear, s.database, s.events, s.localizer);
    gearCelebrationController->Construct(s.gear, s.localizer);
    settingsController->Construct(s.sound);
    announcementController->Construct(s.rewards, s.database);
    refillRefillableController->Construct(s.player, s.localizer);

    milestoneRewardController->Construct(s.chapters, s.database, s.rewards, s.events, s.localizer, s.unlocks);
    dailyQuestController->Construct(s.player, s.gear, s.quests, s.chapters, s.database, s.rewards, s.events,
                                    s.localizer, s.networkTime, s.unlocks);
    seasonTrackController->Construct(s.player, s.gear, s.seasons, s.chapters, s.database, s.rewards, s.purchases,
                                     *seasonManager, *purchaseConfirmationController, s.events, s.localizer,
                                     s.networkTime, s.unlocks);
    seasonCompleteController->Construct(s.seasons, s.database, s.localizer);
    // The shop and the season track already hold references to this manager by now. It must be
    // constructed before Initialize is called on it.
    seasonManager->Construct(s.player, s.seasons, s.database, s.rewards, s.unlocks, s.networkTime);
}

// Subscriptions end with the context, also those to services.
void MainContext::SubscribeToRequests(const MenuServices& s) {
    equipmentController->OnOpenGearDetails.Subscribe(*this, &MainContext::OnOpenGearDetails);
    equipmentController->OnUnfocused.Subscribe(*this, &MainContext::OnEquipmentControllerUnfocus);
    homeController->OnSettings.Subscribe(*this, &MainContext::OnSettings);
    s.refills.OnChanged.Subscribe(*this, &MainContext::OnRefilled);
    s.currencyBar.OnRefillablePressed.Subscribe(*this, &MainContext::OnRefillablePressed);
    // The currency bar and the pop-up for a missing currency lead to the same handler, so both
    // ways of asking for more end alike.
    s.currencyBar.OnAddMoreCurrency.Subscribe(*this, &MainContext::OnAddMoreCurrency);
    s.notEnoughCurrency.OnAddMoreCurrency.Subscribe(*this, &MainContext::OnAddMoreCurrency);
    shopController->OnChestOpened.Subscribe(*this, &MainContext::OnChestOpened);
    // The receiver is the navigator itself, with no handler of the context in between.
    shopController->OnFreeChestReady.Subscribe(*menuNavigator, &MenuNavigatorController::Refresh);

    homeController->OnMilestones.Subscribe(*this, &MainContext::OnMilestones);
    milestoneRewardController->OnReward.Subscribe(*this, &MainContext::OnMilestoneReward);
    // Quests and the season track share a handler that opens the reveal with a null chest.
    // Milestones have their own, because it refreshes the home screen first and passes on the
    // chest that came with the reward.
    dailyQuestController->OnReward.Subscribe(*this, &MainContext::OnEventReward);
    seasonTrackController->OnReward.Subscribe(*this, &MainContext::OnEventReward);
    seasonManager->OnSeasonComplete.Subscribe(*this, &MainContext::OnSeasonComplete);

    s.localizer.OnLanguageChange.Subscribe(*this, &MainContext::OnLanguageChange);
}

void MainContext::HidePopUps() {
    chestOpeningController->Hide();
    gearCelebrationController->Hide();
    equipmentStatsController->Hide();
    settingsController->Hide();
    seasonCompleteController->Hide();
}

// The same test for an active session is made here and near the end of OnContextInitialized. When
// a run resumes, the bar and the navigator are therefore shown, but the tutorial controller is
// not. Keep the two tests in step.
void MainContext::ShowPermanentViews(const MenuServices& s) {
    menuNavigator->Show();
    // A start that resumes a run leaves the menu at once, and what it has to announce waits for the next.
    if (!Service<GameSessionRegistry>().HasActiveSession()) tutorialController->Show();
    // It may still be up from a run, where it does not lead to the shop.
    s.currencyBar.Hide();
    s.currencyBar.Show(CurrencyController::Parameters{.CanRedirectToStore = true});
}

void MainContext::ListDestinations() {
    using enum CurrencyController::Layout;
    // Each row gives the menu, its page, the tab in that page and the layout of the currency bar.
    // Going from Campaign to Shop changes the bar to HardAndSoft, while going from Adventure to
    // DailyQuests has std::nullopt and so keeps HardAndSoftAndApples. The rows copy the view
    // pointers as they are now.
    _destinations = {
        {Menu::Campaign, towerMenuController, homeController, HardAndSoftAndEnergy},
        {Menu::Adventure, towerMenuController, adventureController, HardAndSoftAndApples},
        {Menu::DailyQuests, eventsMenuController, dailyQuestController, std::nullopt},
        {Menu::Seasons, eventsMenuController, seasonTrackController, std::nullopt},
        {Menu::Character, heroMenuController, characterController, HardAndSoft},
        {Menu::HeroSelection, heroMenuController, heroSelectionController, std::nullopt},
        {Menu::Equipment, gearMenuController, equipmentController, HardAndSoft},
        {Menu::Talents, gearMenuController, talentController, std::nullopt},
        {Menu::Shop, shopMenuController, shopController, HardAndSoft},
    };
}

// Listens to every page and every tab in it, then opens the menu that was last selected. A focused
// page is remembered in _lastMenuFocused, and a focused tab goes to OnViewFocused.
void MainContext::OpenPages() {
    for (MenuController* page : pagedMenuViewController->MenuControllers()) {
        page->OnFocused.Subscribe(*this, &MainContext::OnMenuFocused);
        for (UIViewController* tab : page->GetViewControllers()) {
            tab->OnFocused.Subscribe(*this, &MainContext::OnViewFocused);
        }
    }
    // Runs after the loop above, so that a focus change caused by this call or by the first jump
    // finds its handlers connected.
    pagedMenuViewController->Initialize();
    OnGoTo(LastSelectedMenu());
}

void MainContext::OnLanguageChange() {
    homeController->Refresh();
    // Reads the member, as no reference is passed in. That is sound because the subscription to
    // the language change is made only after _services has been filled.
    _services->currencyBar.Refresh();
    menuNavigator->Refresh();
    shopController->Refresh();
    characterController->Refresh();
    adventureController->Refresh();
    equipmentController->Refresh();
    tutorialController->Refresh();
    milestoneRewardController->Refresh();
}

// Ends the screens one by one through their common base. A screen that needs its Destroy called
// must be added to this list by hand.
void MainContext::Destroyed() {
    const std::initializer_list<UIViewController*> screens{
        homeController, equipmentController, talentController,     menuNavigator,         characterController,
        shopController, adventureController, dailyQuestController, seasonTrackController,
    };
    for (UIViewController* screen : screens) {
        screen->Destroy();
    }
    // Comes after the screens, because the shop and the season track were given a reference to
    // this manager and may still use it while they are being ended.
    seasonManager->Destroy();
}

}  // namespace quenvald
