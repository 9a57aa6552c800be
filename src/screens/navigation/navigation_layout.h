#pragma once

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

class DatabaseConfig;
class MenuController;
class MenuNavigatorController;
class NotificationController;
class PagedMenu;
class UIViewController;

// The pages, above the room of the navigation bar.
PagedMenu& AddMenuPages(SceneObject& safeArea);

// Its buttons are ShopNav, EventsNav, TowerNav, HeroNav and GearNav. The badges that are not on it are left unset.
MenuNavigatorController& AddNavigationBar(SceneObject& safeArea, PagedMenu& pages, const DatabaseConfig& catalog);

struct MenuPage {
    MenuController& controller;
    // What the currency bar, the tabs and the navigation bar leave free: 720 units wide, and about 960 high on the
    // shortest screen. Each of the page's screens is a child that fills it.
    RectTransform& tabArea;
    // Null on a page with a single screen.
    RectTransform* tabStrip;
};

MenuPage AddSinglePage(PagedMenu& pages, std::string name);
MenuPage AddTabbedPage(PagedMenu& pages, std::string name);

// Gives a screen its button on a tabbed page, and answers the button's badge.
NotificationController& AddPageTab(const MenuPage& page, UIViewController& screen, std::string name, Sprite icon,
                                   std::string titleKey);

}  // namespace quenvald
