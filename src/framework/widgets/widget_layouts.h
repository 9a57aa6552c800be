#pragma once

#include <string>

#include "framework/widgets/locked_overlay_controller.h"
#include "framework/widgets/notification_controller.h"
#include "framework/widgets/page_controller.h"
#include "framework/widgets/ui_menu_tab.h"

namespace quenvald {

// Fills a parent that covers the screen, apart from the notch and the system bar.
RectTransform& AddSafeArea(SceneObject& parent);

// On its parent's upper right corner, and off at first.
NotificationController& AddNotification(SceneObject& parent);

// An icon beside a caption. Put a menu's tabs into a row.
UIMenuTab& AddMenuTab(SceneObject& parent, std::string name, UIMenuTabSkin skin, Vec2 size = {264, 88});

// As wide as its dots.
PageController& AddPageDots(SceneObject& parent, std::string name = "PageDots");

// Starts hidden. Add it after the page's content, which it covers.
LockedOverlayController& AddLockedOverlay(SceneObject& page);

struct PageCover {
    // Hidden at first.
    SceneObject& root;
    // A column below the icon, for the explanation.
    RectTransform& panel;
};

// Dims a page that cannot be used now and keeps taps from it. Unlike a scrim it lets a swipe turn the menu's page.
PageCover AddPageCover(SceneObject& page, std::string name, Sprite icon);

}  // namespace quenvald
