/*
 * Builds the fixed part of the shop and hands the rest to ShopController as templates.
 * AddShopScreen puts a scrolling list into the tab, fills it with the chest grid and the premium
 * pass panel, and wires the finished widgets into the controller's fields. The pack rows are not
 * built here: the controller gets the data of two sections and one template per row length, and
 * instantiates them into the same list later.
 */
#include "screens/shop/shop_layout.h"

#include <algorithm>

#include "framework/ads/ad_button.h"
#include "framework/ads/ad_button_layout.h"
#include "framework/localization/text_ids.h"
#include "framework/widgets/locked_overlay_controller.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/animation/animator.h"
#include "platform/kit/kit.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/loot_data.h"
#include "progression/views/price_layouts.h"
#include "progression/views/product_view_controller.h"
#include "screens/premium_pass/premium_pass_layouts.h"
#include "screens/shop/chest_panel_controller.h"
#include "screens/shop/product_row_controller.h"

namespace quenvald {
namespace {

constexpr Vec2 ChestPanelSize{336, 500};
constexpr int ChestsInARow = 2;
constexpr float ChestPictureSize = 220;
constexpr Vec2 ChestButtonSize{296, 88};
constexpr Insets ChestInsets{.left = 18, .top = 16, .right = 18, .bottom = 26};
// The countdown and the free button take turns here, above the price.
constexpr Vec2 FreeSlotPlace{0, 122};
constexpr float TileHeight = 372;
constexpr float TileGlowSize = 220;
constexpr Color LockedTint = White.WithAlpha(0.8f);

// One set of clips serves every showcase, built on first use. The clip moves a child by the name
// "Picture", which AddChestShowcase must keep, and it ends at the height it began, -3, so the loop
// of 2.6 seconds has no jump.
const Animations& Bobbing() {
    static const Animations animations = MakeAnimations({
        .clips = {AnimationClip("Bob").Loop().Move("Picture", {{0, {0, -3}}, {1.3f, {0, 5}}, {2.6f, {0, -3}}})},
        .transitions = {},
    });
    return animations;
}

void AddChestShowcase(SceneObject& card, const ChestData& chest) {
    kit::AddLabel(card, "Title", kit::Style::Body.Sized(36), chest.title).Transform().DockTop(52, ChestInsets);

    RectTransform& showcase = AddElement(card, "Showcase").PlaceCentre(Anchor::Top, {0, -168}, Vec2(ChestPictureSize));
    kit::AddRays(showcase, "Rays", 310, kit::Palette::Cream);
    kit::AddIcon(showcase, "Picture", ChestPictureSize, chest.bundleData->icon);
    showcase.Add<Animator>(Bobbing());
}

AdButton& AddFreeButton(SceneObject& card, const ChestData& chest) {
    AdButton& free = AddAdButton(card, "Free", TextIDs::Free, ChestButtonSize, kit::Tone::Gold);
    // The price button has the same size and an offset of 26. This one sits 96 higher, at 122,
    // which leaves a gap of 8 above the other's height of 88.
    free.Transform().Place(Anchor::Bottom, FreeSlotPlace, ChestButtonSize);
    free.Object().FindDescendant("Icon")->SetActive(chest.adsWhenFree);
    kit::AddBadge(free.Object());
    return free;
}

ChestPanelController& AddChestPanel(SceneObject& grid, const ChestData& chest, kit::Tone tone) {
    RectTransform& card = kit::AddCard(grid, chest.id, tone, ChestPanelSize);
    AddChestShowcase(card, chest);

    auto& view = card.Add<ChestPanelController>();
    view.chestTypeData = chest.chestType;

    // The well is 64 tall against the free button's 88, so lifting it by half the difference, 12,
    // centres it in the place they share.
    RectTransform& slot =
        kit::AddWell(card, "Countdown").Place(Anchor::Bottom, FreeSlotPlace + Vec2(0, 12), {ChestButtonSize.x, 64});
    slot.Object().SetActive(chest.useTimer);
    view.timerText = &kit::AddLabel(slot, "Timer", kit::Style::Timer.Sized(kit::SmallestText));
    view.timerText->Transform().Fill(Insets::Symmetric(6, 0));
    view.freeChestButton = &AddFreeButton(card, chest);

    const kit::TextButton open = kit::AddButton(card, "Open", {}, kit::Tone::Green, ChestButtonSize);
    open.root.Place(Anchor::Bottom, {0, ChestInsets.bottom}, ChestButtonSize);
    view.openButton = &open.button;
    view.quantityText = &open.label;
    return view;
}

void AddChests(SceneObject& column, ShopController& view, const StoreConfigData& store) {
    RectTransform& grid = kit::AddGrid(column, "Chests", ChestPanelSize, ChestsInARow);
    for (const ChestData* chest : store.chests) {
        // The list is still empty for the first chest alone, so that one is blue and those after
        // it are violet.
        const kit::Tone tone = view.chestPanels.empty() ? kit::Tone::Blue : kit::Tone::Violet;
        view.chestPanels.push_back(&AddChestPanel(grid, *chest, tone));
    }

    view.lockedOverlayController = &AddLockedOverlay(grid);
    auto& veil = view.lockedOverlayController->Object().Get<Image>();
    veil.sprite = "ui/well";
    veil.color = LockedTint;
}

ProductViewController& AddTile(SceneObject& row) {
    ProductViewController& tile = AddProductTileWithAd(row, "Tile", kit::Tone::Plain, {ProductTileSize.x, TileHeight});
    // Side by side, titles of one line and of two would look ragged.
    tile.titleText->style.wrap = false;
    tile.titleText->style.size = kit::Style::Small.size;

    Image& glow = kit::AddIcon(tile.Object(), "Glow", TileGlowSize, "ui/glow");
    glow.color = kit::Palette::Lilac;
    // The glow is added after the tile's other parts, so it is moved to the start of the sibling
    // order to be drawn behind them.
    glow.Transform().SetAnchoredPosition({0, 30}).Object().SetSiblingIndex(0);
    return tile;
}

// The length is captured by value because the build runs later, when the controller instantiates
// the row. Tiles join productViewControllers in the order they are added, so index i is the tile
// for entry i of the catalogue row.
Template RowTemplate(int length) {
    const auto build = [length](SceneObject& root) {
        kit::FillWidth(root.Add<RectTransform>().SetHeight(TileHeight));
        root.Add<RowLayout>(kit::Gap::Medium).shareEqually = true;
        auto& row = root.Add<ProductRowController>();
        for (int i = 0; i < length; ++i) {
            row.productViewControllers.push_back(&AddTile(root));
        }
    };
    return {"Row", build};
}

// A currency the store has no section for yields a default ShopSectionData instead of an error.
ShopSectionData SectionOf(const StoreConfigData& store, const CurrencyTypeData* currency) {
    const auto found = std::ranges::find(store.sections, currency, &ShopSectionData::currencyTypeData);
    return found == store.sections.end() ? ShopSectionData{} : *found;
}

}  // namespace

ShopController& AddShopScreen(SceneObject& tabArea, const DatabaseConfig& catalog) {
    const StoreConfigData& store = catalog.storeConfigData;
    RectTransform& root = AddElement(tabArea, "Shop").Fill();
    auto& view = root.Add<ShopController>();
    view.scrollRect = &kit::AddList(root, "Offers");
    view.productContainer = &view.scrollRect->Content();

    AddChests(*view.productContainer, view, store);
    view.premiumPassController = &AddPremiumPassPanel(*view.productContainer, "ShopPass");

    view.hardCurrencySection = SectionOf(store, catalog.currencyConfigData.hardCurrency);
    view.softCurrencySection = SectionOf(store, catalog.currencyConfigData.softCurrency);
    // Ascending from 1 without gaps, as AddRow looks up a row of n tiles at index n - 1.
    for (int length = 1; length <= StoreConfigData::LongestRow; ++length) {
        view.rowTemplates.push_back(RowTemplate(length));
    }
    return view;
}

}  // namespace quenvald
