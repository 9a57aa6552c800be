/*
 * Builds the pages of the main menu and the navigation bar beneath them. AddMenuPages comes first,
 * because the bar and the pages need its PagedMenu. AddSinglePage and AddTabbedPage then create
 * pages, and AddPageTab puts a screen's tab into the strip of a tabbed page and registers the pair
 * with its MenuController. The order of the AddNavButton calls fixes each button's place and page
 * number, so the pages have to be added in that same order.
 */
#include "screens/navigation/navigation_layout.h"

#include "framework/widgets/notification_controller.h"
#include "framework/widgets/ui_menu_tab.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"
#include "platform/time/time.h"
#include "platform/ui/paged_menu.h"
#include "progression/catalog/database_config.h"
#include "progression/views/currency_controller.h"
#include "screens/navigation/menu_controller.h"
#include "screens/navigation/menu_navigator_controller.h"
#include "screens/navigation/nav_bar.h"

namespace quenvald {
namespace {

constexpr char GoldenApplesId[] = "goldenapples";

// Also the bottom margin of the pages, so that they end where the bar begins.
constexpr float BarHeight = 128;
// Has to equal the number of AddNavButton calls, since the highlight's range is worked out from
// it.
constexpr int ButtonCount = 5;
// 12 higher than the bar and 20 wider than a button, so the highlight stands out over both.
constexpr Vec2 HighlightSize{160, 140};
constexpr float ButtonWidth = 140;
constexpr float NavIconSize = 84;
// More than any system bar is high.
constexpr float Bleed = 200;
constexpr Color BarFoot = Color::Rgb(0x362862);
constexpr Color HighlightFoot = Color::Rgb(0x2f7fe8);

// The refill timers hang a little below the currency bar.
constexpr float HeaderHeight = CurrencyBarHeight + 12;
constexpr float TabStripHeight = 80;
constexpr Vec2 TabSize{300, 68};
constexpr float HeaderEdge = 4;

// Built on the first call and shared by the buttons. The clips find their targets by the names
// "Icon" and "Caption", which AddNavButton must therefore keep.
const Animations& NavButtonAnimations() {
    static const Animations animations = MakeAnimations({
        .clips = {AnimationClip("Rest").FadeIn(0.12f).Set<&CanvasGroup::alpha>("Caption", {{0, 0}}),
                  AnimationClip("Raised")
                      .Move("Icon", {{0, {0, 0}}, {0.12f, {0, 28}}, {0.22f, {0, 22}}})
                      .Scale("Icon", {{0, 1}, {0.12f, 1.16f}, {0.22f, 1}})
                      .Set<&CanvasGroup::alpha>("Caption", {{0, 0}, {0.18f, 1}})},
        .transitions = {{"Rest", "Raised", {IfTrue(NavButton::Selected)}},
                        {"Raised", "Rest", {IfFalse(NavButton::Selected)}}},
    });
    return animations;
}

// Carries an element's colour on under the system bar.
void AddFoot(SceneObject& element, Color color) {
    // The negative margin moves the strip down by its own height, so it starts at the element's
    // lower edge and lies wholly beneath it.
    AddElement(element, "Foot").DockBottom(Bleed, {.bottom = -Bleed}).Add<Image>(color);
}

NotificationController& AddNavButton(MenuNavigatorController& bar, const std::string& name, Sprite picture) {
    // The number of buttons added so far is the new one's position, so it has to be read before
    // the push_back below.
    const auto position = static_cast<int>(bar.buttons.size());
    const kit::ButtonParts parts = kit::AddBareButton(bar.Object(), name + "Nav", {ButtonWidth, BarHeight});
    // Starting from -280, positions 0 to 4 land at -280, -140, 0, 140 and 280.
    parts.root.SetAnchoredPosition({bar.navBar->overlayMinX + ButtonWidth * static_cast<float>(position), 0});

    RectTransform& icon = kit::AddIcon(parts.content, "Icon", NavIconSize, picture).Transform();
    icon.SetAnchoredPosition({0, -3});
    Label& caption = kit::AddLabel(parts.content, "Caption", kit::Style::Body.Sized(28), "UI_Nav_" + name);
    caption.Transform().DockBottom(40, {.bottom = 6});

    auto& button = parts.root.Add<NavButton>();
    button.center = &parts.root;
    // NavButton::Created uses this group as well as the Animator and the Button, so all three must
    // be in place before it runs.
    button.activeGroup = &caption.Object().Add<CanvasGroup>();
    // Page numbers count from 1; NavBar subtracts the 1 again to find the button.
    button.index = position + 1;
    parts.root.Add<Animator>(NavButtonAnimations());
    parts.button.onClick.Subscribe(button, &NavButton::Click);
    bar.buttons.push_back(&button);
    // Attached to the icon and not to the button, so the badge moves along when the icon is
    // raised.
    return AddNotification(icon);
}

// A darker band for the counters and the tabs, under whose edge a screen's list may scroll away.
MenuPage AddPage(PagedMenu& pages, std::string name, float headerHeight) {
    RectTransform& page = pages.AddPage(std::move(name));
    RectTransform& area = AddElement(page, "TabArea").Fill({.top = headerHeight});
    RectTransform& header = AddElement(page, "Header").DockTop(headerHeight);
    header.Add<Image>(kit::Palette::Ink.WithAlpha(0.3f));
    AddElement(header, "Edge").DockBottom(HeaderEdge).Add<Image>(kit::Palette::Ink.WithAlpha(0.6f));
    // The tab strip stays null unless AddTabbedPage sets it, and AddPageTab dereferences it, so
    // that call needs a tabbed page. The controller has no pairs yet and must get its first before
    // it is initialized.
    return {page.Add<MenuController>(), area, nullptr};
}

}  // namespace

PagedMenu& AddMenuPages(SceneObject& safeArea) {
    return AddElement(safeArea, "Menu").Fill({.bottom = BarHeight}).Add<PagedMenu>();
}

MenuNavigatorController& AddNavigationBar(SceneObject& safeArea, PagedMenu& pages, const DatabaseConfig& catalog) {
    RectTransform& root = AddElement(safeArea, "NavigationBar").DockBottom(BarHeight);
    root.Add<Image>(Sprite("ui/nav_bar")).takesTaps = true;
    AddFoot(root, BarFoot);

    auto& slider = root.Add<NavBar>();
    slider.pagedMenu = &pages;
    slider.overlayTransform = &AddElement(root, "Highlight").Place(Anchor::Bottom, {0, 0}, HighlightSize);
    slider.overlayTransform->Add<Image>(Sprite("ui/tab_selected"));
    AddFoot(*slider.overlayTransform, HighlightFoot);
    // The centres of five buttons of 140 span 140 * 4 = 560, so the highlight runs from -280 to
    // 280. Both ends must be set before the first AddNavButton, which places its button from
    // overlayMinX.
    slider.overlayMaxX = ButtonWidth * (ButtonCount - 1) / 2;
    slider.overlayMinX = -slider.overlayMaxX;

    auto& bar = root.Add<MenuNavigatorController>();
    bar.navBar = &slider;
    bar.goldenApplesData = catalog.GetCurrencyTypeDataById(GoldenApplesId);
    bar.shopNotification = &AddNavButton(bar, "Shop", "nav/shop");
    bar.eventNotification = &AddNavButton(bar, "Events", "nav/events");
    bar.towerNotification = &AddNavButton(bar, "Tower", "nav/tower");
    bar.heroNotification = &AddNavButton(bar, "Hero", "nav/hero");
    bar.armoryNotification = &AddNavButton(bar, "Gear", "nav/gear");
    // This is a copy, so it has to follow the last AddNavButton; a button added later would be
    // unknown to NavBar.
    slider.navButtons = bar.buttons;

    // Not for the page that the menu opens on.
    pages.onPageChangeStarted.Subscribe(bar, [frame = Time::FrameCount()] {
        // The frame is captured while the bar is built, so a page change within that same frame
        // stays silent.
        if (Time::FrameCount() != frame) PlaySound("ui/page_swipe");
    });
    return bar;
}

MenuPage AddSinglePage(PagedMenu& pages, std::string name) {
    return AddPage(pages, std::move(name), HeaderHeight);
}

MenuPage AddTabbedPage(PagedMenu& pages, std::string name) {
    MenuPage page = AddPage(pages, std::move(name), HeaderHeight + TabStripHeight);
    // The strip begins below the currency header and is 68 high in a band of 80, which leaves 12
    // under the tabs.
    page.tabStrip = &AddElement(page.controller.Object(), "Tabs").DockTop(TabSize.y, {.top = HeaderHeight});
    page.tabStrip->Add<RowLayout>(kit::Gap::Medium);
    return page;
}

NotificationController& AddPageTab(const MenuPage& page, UIViewController& screen, std::string name, Sprite icon,
                                   std::string titleKey) {
    UIMenuTab& tab = AddMenuTab(*page.tabStrip, std::move(name), {icon, icon, std::move(titleKey)}, TabSize);
    // The first tab added to a page is the one it opens on, because MenuController starts with the
    // front pair.
    page.controller.menuTabPairs.push_back({&screen, &tab});
    return AddNotification(tab.Object());
}

}  // namespace quenvald
