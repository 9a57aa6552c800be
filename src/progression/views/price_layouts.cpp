/*
 * Assembles the price button, the product tile and the stat line from the kit's parts, and hands
 * each part to the controller that it adds and returns. A tile is measured from both ends: the
 * title from the top, the button and description from the bottom, and the icon in what is left.
 * The tile with an advertisement is the plain one with a second button in the same place.
 */
#include "progression/views/price_layouts.h"

#include "framework/ads/ad_button_layout.h"
#include "framework/localization/text_ids.h"
#include "framework/utilities/color_constants.h"
#include "platform/kit/kit.h"

namespace quenvald {
namespace {

constexpr char PriceFormat[] = "<sprite name={0}>{1:N0}";
// Of the room on a button's face. The price has the rest.
constexpr float CaptionShare = 0.6f;

constexpr Insets TileInsets{.left = 14, .top = 12, .right = 14, .bottom = 20};
// Two lines of the smallest text.
constexpr float TileTitleHeight = 60;
constexpr float TileDescriptionHeight = 42;

void PutCaptionBefore(const kit::TextButton& button, const std::string& key) {
    button.content.Add<RowLayout>(kit::Gap::Medium);
    Label& caption = kit::AddSnugLabel(button.content, "Caption", kit::Style::Body.Sized(button.label.style.size), key);
    // The price label is already in the content, so a caption added after it has to be moved to
    // the front of the row.
    caption.Object().SetSiblingIndex(0);
    caption.Object().Get<SizeToContent>().maxWidth = button.content.Width() * CaptionShare;

    SceneObject& price = button.label.Object();
    // Keeps the label from taking up the row's spare width, so that its size comes from its text,
    // within the cap below.
    price.Get<LayoutElement>().flexible.x = 0;
    // The gap comes out of the price's share. On a face 200 wide the caption may take 120 and the
    // price 80 less the gap. Both caps use the width at the time of building and do not follow a
    // later change.
    price.Add<SizeToContent>(Fit::Width).maxWidth = button.content.Width() * (1 - CaptionShare) - kit::Gap::Medium;
}

void DockTileButton(RectTransform& button) {
    button.DockBottom(kit::ButtonSize::Small.y, TileInsets);
}

}  // namespace

CurrencyButton& AddPriceButton(SceneObject& parent, std::string name, kit::Tone tone, Vec2 size,
                               const std::string& captionKey) {
    const kit::TextButton parts = kit::AddButton(parent, std::move(name), {}, tone, size);
    parts.label.SetText(PriceFormat);
    if (!captionKey.empty()) PutCaptionBefore(parts, captionKey);

    auto& view = parts.root.Add<CurrencyButton>();
    view.costText = &parts.label;
    view.button = &parts.button;
    return view;
}

ProductViewController& AddProductTile(SceneObject& parent, std::string name, kit::Tone tone, Vec2 size) {
    RectTransform& card = kit::AddCard(parent, std::move(name), tone, size);
    // The two ends are measured from opposite edges: the title ends 12 + 60 = 72 below the top,
    // and the button ends its own height plus 20 above the bottom.
    const float titleEnd = TileInsets.top + TileTitleHeight;
    const float buttonEnd = TileInsets.bottom + kit::ButtonSize::Small.y;

    Image& icon = kit::AddIcon(card, "Icon");
    // The icon reaches a small gap up into the title's band and stops at the description's height
    // above the button.
    icon.Transform().Fill({.top = titleEnd - kit::Gap::Small, .bottom = buttonEnd + TileDescriptionHeight});

    Label& title = kit::AddLabel(card, "Title", kit::Style::Small.Sized(26));
    title.style.wrap = true;
    title.Transform().DockTop(TileTitleHeight, TileInsets);

    Label& description = kit::AddLabel(card, "Description");
    description.Transform().DockBottom(TileDescriptionHeight,
                                       {.left = TileInsets.left, .right = TileInsets.right, .bottom = buttonEnd + 2});

    const kit::TextButton buy = kit::AddButton(card, "Buy", {}, kit::Tone::Green, kit::ButtonSize::Small);
    DockTileButton(buy.root);

    auto& view = card.Add<ProductViewController>();
    view.titleText = &title;
    view.descriptionText = &description;
    view.priceText = &buy.label;
    view.buyButton = &buy.button;
    view.iconImage = &icon;
    return view;
}

ProductViewController& AddProductTileWithAd(SceneObject& parent, std::string name, kit::Tone tone, Vec2 size) {
    ProductViewController& view = AddProductTile(parent, std::move(name), tone, size);
    view.adButton = &AddAdButton(view.Object(), "WatchAd", TextIDs::Free, kit::ButtonSize::Small);
    // Both buttons share one place, because SetIsFree shows only one of them at a time. This one
    // starts hidden, so the tile opens with its price.
    DockTileButton(view.adButton->Transform());
    view.adButton->Object().SetActive(false);
    return view;
}

StatInfoController& AddStatLine(SceneObject& parent, std::string name, Sprite icon, float width) {
    const kit::Pill pill = kit::AddPill(parent, std::move(name), icon, width);

    auto& view = pill.root.Add<StatInfoController>();
    view.statText = &pill.label;
    view.iconImage = &pill.icon;
    view.standardText = "{0:N0}";
    // The colour is markup inside the format and wraps only the plus sign and the gain, so the
    // value keeps the label's own colour.
    view.upgradeText = "{0:N0} " + ColorConstants::AddColorToText("+{1:N0}", kit::Palette::Green);
    return view;
}

}  // namespace quenvald
