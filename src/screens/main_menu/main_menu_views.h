/*
 * Gathers the pointers to the menu's views and clocks in one plain struct, which is how the layout
 * passes a finished scene to the context. BuildMainMenuScene fills them in through its Site, and
 * MainContext inherits the struct and copies it when it is constructed. The pointers own nothing,
 * and each is null until the layout sets it.
 */
#pragma once

namespace quenvald {

// Declarations are enough for pointers. A source file that calls one of these, or converts it to
// UIViewController*, must include the full header.
class AdventureController;
class AnnouncementController;
class CharacterController;
class EquipmentController;
class EquipmentStatsController;
class GearCelebrationController;
class HeroSelectionController;
class HeroVisualController;
class ChestOpeningController;
class DailyQuestController;
class HomeController;
class MenuController;
class MenuNavigatorController;
class MilestoneRewardController;
class PagedMenu;
class PagedMenuViewController;
class PurchaseConfirmationController;
class RefillManager;
class RefillRefillableController;
class SeasonCompleteController;
class SeasonManager;
class SeasonTrackController;
class SettingsController;
class ShopController;
class TalentController;
class TutorialController;
class UIViewController;

// Everything in the main menu's scene that its context puts to work. The layout fills it in.
struct MainMenuViews {
    PagedMenu* pagedMenu = nullptr;
    PagedMenuViewController* pagedMenuViewController = nullptr;
    MenuNavigatorController* menuNavigator = nullptr;

    // The MenuController is the page; the screens in it have pointers of their own.
    // ListDestinations pairs the two.
    MenuController* shopMenuController = nullptr;
    ShopController* shopController = nullptr;
    PurchaseConfirmationController* purchaseConfirmationController = nullptr;
    ChestOpeningController* chestOpeningController = nullptr;

    MenuController* eventsMenuController = nullptr;
    DailyQuestController* dailyQuestController = nullptr;
    SeasonTrackController* seasonTrackController = nullptr;
    SeasonCompleteController* seasonCompleteController = nullptr;
    MilestoneRewardController* milestoneRewardController = nullptr;

    MenuController* towerMenuController = nullptr;
    HomeController* homeController = nullptr;
    SettingsController* settingsController = nullptr;
    AnnouncementController* announcementController = nullptr;
    RefillRefillableController* refillRefillableController = nullptr;

    // Has no page of its own: it is the second tab of the tower page.
    AdventureController* adventureController = nullptr;

    MenuController* heroMenuController = nullptr;
    CharacterController* characterController = nullptr;
    HeroSelectionController* heroSelectionController = nullptr;
    // The figure on the hero's screen.
    HeroVisualController* heroVisualController = nullptr;

    MenuController* gearMenuController = nullptr;
    EquipmentController* equipmentController = nullptr;
    EquipmentStatsController* equipmentStatsController = nullptr;
    GearCelebrationController* gearCelebrationController = nullptr;

    // Likewise a tab of the gear page, next to the equipment.
    TalentController* talentController = nullptr;

    TutorialController* tutorialController = nullptr;

    // The clocks that run only in the menu.
    RefillManager* refillManager = nullptr;
    // Must be constructed before it is initialised, and is destroyed after the screens that refer
    // to it.
    SeasonManager* seasonManager = nullptr;
};

}  // namespace quenvald
