#pragma once

namespace quenvald {

class AnnouncementController;
class HomeController;
class MenuController;
class MenuNavigatorController;
class PagedMenu;
class PagedMenuViewController;
class RefillManager;
class RefillRefillableController;
class SeasonManager;
class SettingsController;
class UIViewController;

// Everything in the main menu's scene that its context puts to work. The layout fills it in.
struct MainMenuViews {
    PagedMenu* pagedMenu = nullptr;
    PagedMenuViewController* pagedMenuViewController = nullptr;
    MenuNavigatorController* menuNavigator = nullptr;

    MenuController* shopMenuController = nullptr;
    UIViewController* shopController = nullptr;

    MenuController* eventsMenuController = nullptr;
    UIViewController* dailyQuestController = nullptr;
    UIViewController* seasonTrackController = nullptr;

    MenuController* towerMenuController = nullptr;
    HomeController* homeController = nullptr;
    SettingsController* settingsController = nullptr;
    AnnouncementController* announcementController = nullptr;
    RefillRefillableController* refillRefillableController = nullptr;

    UIViewController* adventureController = nullptr;

    MenuController* heroMenuController = nullptr;
    UIViewController* characterController = nullptr;
    UIViewController* heroSelectionController = nullptr;

    MenuController* gearMenuController = nullptr;
    UIViewController* equipmentController = nullptr;

    UIViewController* talentController = nullptr;

    // The clocks that run only in the menu.
    RefillManager* refillManager = nullptr;
    SeasonManager* seasonManager = nullptr;
};

}  // namespace quenvald
