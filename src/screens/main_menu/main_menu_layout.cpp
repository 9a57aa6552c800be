/*
 * Builds the main menu's scene as a tree of objects and notes each controller in a Site as it
 * goes. The canvases come first, then the navigation bar and the pages, the pop-ups, the
 * tutorials, the music and the clocks. Later steps read pointers that earlier ones set, so the
 * calls cannot be reordered freely. At the end the collected pointers are copied into a
 * MainContext, which does the wiring; here nothing is given its services through Construct.
 */
#include "screens/main_menu/main_menu_layout.h"

#include "framework/catalog/database.h"
#include "framework/context/scene_names.h"
#include "framework/localization/localization_manager.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/containers.h"
#include "platform/ui/paged_menu.h"
#include "progression/refills/refill_manager.h"
#include "progression/seasons/season_manager.h"
#include "progression/views/currency_controller.h"
#include "run/hero/hero_visual_controller.h"
#include "screens/adventure/adventure_layout.h"
#include "screens/announcement/announcement_layout.h"
#include "screens/character/character_layout.h"
#include "screens/daily_quests/daily_quest_layout.h"
#include "screens/equipment/equipment_controller.h"
#include "screens/equipment/equipment_layout.h"
#include "screens/gear_celebration/gear_celebration_layout.h"
#include "screens/gear_details/gear_details_layout.h"
#include "screens/home/home_layout.h"
#include "screens/main_menu/main_context.h"
#include "screens/milestones/milestone_layout.h"
#include "screens/navigation/menu_controller.h"
#include "screens/navigation/menu_navigator_controller.h"
#include "screens/navigation/navigation_layout.h"
#include "screens/navigation/paged_menu_view_controller.h"
#include "screens/refill/refill_layout.h"
#include "screens/reward_reveal/reward_reveal_layout.h"
#include "screens/season/season_layouts.h"
#include "screens/season/season_track_controller.h"
#include "screens/settings/settings_layout.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/shop_widget_layouts.h"
#include "screens/talents/talent_layout.h"
#include "screens/tooltips/tooltip_layouts.h"
#include "screens/tutorials/tutorial_layout.h"

namespace quenvald {
namespace {

// The scene while it is being built.
struct Site : MainMenuViews {
    // Both references are borrowed from services and are passed on to the screens that are built
    // from them.
    const DatabaseConfig& catalog;
    const LocalizationManager& localizer;
    // Canvases that cover the screen: the first lies over the second, and the currency bar over both.
    SceneObject& popUps;
    SceneObject& tutorials;
};

// This page holds a single screen and has no tab buttons.
void AddShopPage(Site& site) {
    const MenuPage page = AddSinglePage(*site.pagedMenu, "ShopPage");
    site.shopMenuController = &page.controller;
    site.shopController = &AddShopScreen(page.tabArea, site.catalog);
    // The other pages register their screens through AddPageTab. Here there is no button to make,
    // so the pair is added by hand with just the controller, and its other members keep their
    // defaults.
    page.controller.menuTabPairs.push_back({site.shopController});
}

void AddEventsPage(Site& site) {
    const MenuPage page = AddTabbedPage(*site.pagedMenu, "EventsPage");
    site.eventsMenuController = &page.controller;

    site.dailyQuestController = &AddDailyQuestScreen(page.tabArea, site.catalog);
    // AddPageTab returns the tab's notification mark. The navigator keeps its address, which is
    // why the navigation bar must exist before any page with marks is added.
    site.menuNavigator->dailyQuestNotification =
        &AddPageTab(page, *site.dailyQuestController, "QuestsTab", "nav/quests", "UI_Tab_Quests");

    site.seasonTrackController = &AddSeasonTrackScreen(page.tabArea, site.popUps, site.catalog);
    site.menuNavigator->seasonNotification =
        &AddPageTab(page, *site.seasonTrackController, "SeasonTab", "nav/season", "UI_Tab_Season");
}

void AddTowerPage(Site& site) {
    const MenuPage page = AddTabbedPage(*site.pagedMenu, "TowerPage");
    site.towerMenuController = &page.controller;

    // The home screen is given the navigator itself, one more reason for the bar to come first.
    site.homeController = &AddHomeScreen(page.tabArea, *site.menuNavigator);
    site.menuNavigator->campaignNotification =
        &AddPageTab(page, *site.homeController, "CampaignTab", "nav/tower", "UI_Tab_Campaign");

    site.adventureController = &AddAdventureScreen(page.tabArea, site.catalog);
    site.menuNavigator->adventureNotification =
        &AddPageTab(page, *site.adventureController, "AdventureTab", "nav/adventure", "UI_Tab_Adventure");
}

void AddHeroPage(Site& site) {
    const MenuPage page = AddTabbedPage(*site.pagedMenu, "HeroPage");
    site.heroMenuController = &page.controller;

    site.characterController = &AddCharacterScreen(page.tabArea, site.popUps, site.catalog);
    // The figure is made as part of the character screen, so it is looked up there. The context
    // dereferences this pointer without a check, so the screen must contain a
    // HeroVisualController.
    site.heroVisualController = site.characterController->Object().FindInChildren<HeroVisualController>();
    site.menuNavigator->characterNotification =
        &AddPageTab(page, *site.characterController, "HeroTab", "nav/hero", "UI_Tab_Hero");

    site.heroSelectionController = &AddHeroSelectionScreen(page.tabArea, site.catalog);
    // The returned mark is dropped, as the navigator is given none for the roster.
    AddPageTab(page, *site.heroSelectionController, "RosterTab", "nav/roster", "UI_Tab_Roster");
}

void AddGearPage(Site& site) {
    const MenuPage page = AddTabbedPage(*site.pagedMenu, "GearPage");
    site.gearMenuController = &page.controller;

    site.equipmentController = &AddEquipmentScreen(page.tabArea, site.catalog, site.localizer);
    site.menuNavigator->inventoryNotification =
        &AddPageTab(page, *site.equipmentController, "EquipmentTab", "nav/gear", "UI_Tab_Equipment");

    site.talentController = &AddTalentScreen(page.tabArea, site.catalog);
    site.menuNavigator->talentNotification =
        &AddPageTab(page, *site.talentController, "TalentsTab", "nav/talents", "UI_Tab_Talents");
}

// Sets up the paged menu with its view controller and the navigation bar, then adds the pages. The
// calls at the end fix the order in which the pages join the paged menu: shop, events, tower,
// hero, gear.
void AddPages(SceneObject& safeArea, Site& site) {
    site.pagedMenu = &AddMenuPages(safeArea);
    site.pagedMenuViewController = &site.pagedMenu->Object().Add<PagedMenuViewController>();
    site.pagedMenuViewController->pagedMenu = site.pagedMenu;
    // Until this line site.menuNavigator is null, and the page functions below write through it.
    site.menuNavigator = &AddNavigationBar(safeArea, *site.pagedMenu, site.catalog);

    AddShopPage(site);
    AddEventsPage(site);
    AddTowerPage(site);
    AddHeroPage(site);
    AddGearPage(site);
}

// From the back to the front.
void AddPopUps(Site& site) {
    site.equipmentStatsController = &AddGearDetailsPopUp(site.popUps, site.localizer);
    // The celebration takes a reference to the gear details, so those have to be built first,
    // which also puts them behind it.
    site.gearCelebrationController = &AddGearCelebration(site.popUps, *site.equipmentStatsController);
    site.milestoneRewardController = &AddMilestonePopUp(site.popUps, site.catalog);
    site.settingsController = &AddSettingsPopUp(site.popUps);
    site.announcementController = &AddAnnouncementPopUp(site.popUps);
    site.purchaseConfirmationController = &AddPurchaseConfirmationPopUp(site.popUps);
    site.seasonCompleteController = &AddSeasonCompletePopUp(site.popUps);
    site.chestOpeningController = &AddRewardReveal(site.popUps, site.catalog);

    // The currency bar can ask for this over any other.
    site.refillRefillableController = &AddRefillPopUp(site.popUps, site.catalog);
}

void AddMusic(SceneObject& root) {
    auto& music = root.AddChild("MenuMusic").Add<AudioSource>();
    music.clip = "music/menu";
    music.group = AudioGroup::Music;
    music.loop = true;
    // No code here starts the clip; the audio source does so itself when it becomes active.
    music.playOnActivation = true;
}

}  // namespace

void BuildMainMenuScene(SceneObject& root) {
    SceneObject& screen = kit::AddCanvas(root, "UICanvas", kit::Layer::Screen);
    // The empty braces stand for the MainMenuViews base, so every view pointer starts as null. The
    // rest follow in member order: catalog, localizer, popUps, tutorials. The locator and its
    // services are dereferenced at once and must be there already.
    Site site{{},
              FindComponent<ServiceLocator>()->Resolve<Database>()->Current(),
              *FindComponent<ServiceLocator>()->Resolve<LocalizationManager>(),
              kit::AddCanvas(root, "PopUps", kit::Layer::PopUps),
              kit::AddCanvas(root, "Tutorials", kit::Layer::Tutorial)};

    AddTextTooltip(screen);
    kit::AddBackdrop(screen);
    AddPages(AddSafeArea(screen), site);
    AddPopUps(site);
    // The bar belongs to a service and not to this scene, so it is only borrowed for the
    // tutorials.
    SceneObject& currencyBar = FindComponent<ServiceLocator>()->Resolve<CurrencyController>()->Object();
    // The tutorials receive the whole site, so this comes after the pages and pop-ups. At this
    // moment tutorialController and the two clocks are still null in it.
    site.tutorialController = &AddTutorials(site.tutorials, site.popUps, site, currencyBar, site.catalog);
    AddMusic(root);

    // The clocks are components of an object in this scene, so they go when it goes.
    SceneObject& clocks = root.AddChild("Clocks");
    site.refillManager = &clocks.Add<RefillManager>();
    site.seasonManager = &clocks.Add<SeasonManager>();

    // The constructor copies the MainMenuViews part of the site, so a pointer set after this line
    // would not reach the context. The scene names follow only once the context exists, and its
    // initialisation reads gameSceneName, so that must not run before they are set.
    auto& context = root.AddChild("MainContext").Add<MainContext>(site);
    context.gameSceneName = SceneNames::Campaign;
    context.endlessGameScene = SceneNames::Endless;
}

}  // namespace quenvald
