/*
 * Builds a scene with two canvases under the given root, one for the screen and one for pop-ups. A
 * paged menu fills the screen canvas between a wallet at the top and a footer of tabs and dots.
 * One table drives both the pages and the navigation, so a row's place in it is also its page
 * number. Tabs and menu drive one another: a chosen tab clicks the menu's header, and a starting
 * page change updates the tabs and dots.
 */
#include "platform/kit/gallery.h"

#include <array>

#include <fmt/format.h>

#include "platform/kit/gallery_pages.h"
#include "platform/kit/kit.h"
#include "platform/ui/paged_menu.h"

namespace quenvald {
namespace {

constexpr float HeaderHeight = 104;
constexpr float FooterHeight = 128;

struct GalleryPage {
    const char* name;
    void (*build)(SceneObject& page, SceneObject& popUps);
};

// Navigation counts these rows from 1, so Meters is page 2. The size is written out and must
// change with the number of rows: a spare element would have a null builder, which BuildGallery
// would call.
constexpr std::array<GalleryPage, 4> Pages{{
    {"Buttons", kit::BuildButtonsPage},
    {"Meters", kit::BuildMetersPage},
    {"Lists", kit::BuildListsPage},
    {"Icons", kit::BuildIconsPage},
}};

void AddWallet(SceneObject& canvas) {
    RectTransform& wallet = AddElement(canvas, "Wallet").DockTop(HeaderHeight);
    wallet.Add<RowLayout>(kit::Gap::Medium);
    // Energy, like the menu's, can be tapped for a refill.
    const kit::Counter energy = kit::AddCounter(wallet, "Energy", "currency/energy");
    energy.label.SetText("35/40");
    energy.button.onClick.Subscribe(energy.label, [&label = energy.label] { label.SetText("40/40"); });
    for (const auto& [name, icon] : {std::pair("Coins", "currency/soft"), std::pair("Gems", "currency/hard")}) {
        const kit::Counter counter = kit::AddCounter(wallet, name, icon);
        counter.label.SetNumber(120);
        // The amount lives in the handler, and mutable lets it change between taps: 120, 240, 480.
        // It doubles without end, so a plain int multiplication would overflow on the 25th tap.
        counter.button.onClick.Subscribe(counter.label, [&label = counter.label, amount = 120]() mutable {
            amount = SaturatingMultiply(amount, 2);
            label.SetFormatted("{0:N0}", amount);
        });
    }
}

void AddNavigation(SceneObject& canvas, PagedMenu& menu) {
    RectTransform& footer = AddElement(canvas, "Footer").DockBottom(FooterHeight);
    footer.Add<Image>(Sprite("ui/nav_bar"));
    ToggleGroup& tabs = kit::AddTabs(footer, "Tabs", 688);
    RectTransform& dots = kit::AddRow(footer, "Dots", kit::Gap::Small).PlaceCentre(Anchor::Top, {0, 22}, {});

    int number = 0;
    for (const GalleryPage& page : Pages) {
        ++number;
        Toggle& tab = kit::AddTab(tabs, fmt::format("{}Tab", page.name), page.name).toggle;
        tab.onValueChanged.Subscribe(menu, [&menu, number](bool chosen) {
            // Ignores a tab that turns off, so the tab being left does not ask for its own page.
            if (chosen) menu.ClickHeader(number);
        });
        SceneObject& dot = kit::AddPageDot(dots, fmt::format("{}Dot", page.name)).focused.Object();
        // The handler below runs on a page change, so the first page's dot has to be lit here.
        dot.SetActive(number == 1);
        menu.onPageChangeStarted.Subscribe(tab, [&tab, &dot, number](int shown) {
            // A notifying change would run the handler above and click the header of a page that
            // the menu is already moving to.
            tab.SetOnWithoutNotify(shown == number);
            dot.SetActive(shown == number);
        });
    }
}

}  // namespace

void BuildGallery(SceneObject& root) {
    SceneObject& canvas = kit::AddCanvas(root, "Gallery", kit::Layer::Screen);
    SceneObject& popUps = kit::AddCanvas(root, "PopUps", kit::Layer::PopUps);
    kit::AddBackdrop(canvas);

    // The extra 44 keeps a strip free above the footer for the page dots, which are centred 22
    // from the footer's top edge.
    auto& menu = AddElement(canvas, "Pages").Fill({.top = HeaderHeight, .bottom = FooterHeight + 44}).Add<PagedMenu>();
    for (const GalleryPage& page : Pages) {
        RectTransform& sheet = menu.AddPage(fmt::format("{}Page", page.name));
        sheet.Add<ColumnLayout>(kit::Gap::Large, Anchor::Centre, Insets::Symmetric(32, kit::Gap::Small));
        page.build(sheet, popUps);
    }
    AddWallet(canvas);
    AddNavigation(canvas, menu);
}

}  // namespace quenvald
