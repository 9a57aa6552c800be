/*
 * Builds the places that sell the pass: a shop panel, a one-line strip, a benefits pop-up and a
 * cooldown cover. Each gets its button, price label and controller from AddOffer, and the surface
 * handed to it is what the controller later shows and hides. The functions only build objects and
 * fill in the controllers' public pointers. The services come later, through each controller's
 * Construct.
 */
#include "screens/premium_pass/premium_pass_layouts.h"

#include "framework/localization/text_ids.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/kit/kit.h"
#include "screens/premium_pass/season_info_controller.h"

namespace quenvald {
namespace {

constexpr char PassPicture[] = "shop/premium_pass";
// Used as a text key, for the panel, the strip and the pop-up's title alike.
constexpr char PassTitle[] = "DATA_Product_Pass";
constexpr float PanelHeight = 284;
// The panel's texts stand to the right of the picture.
constexpr float PanelTextLeft = 244;
constexpr float PanelMargin = 24;
// On the panel only the height is used for docking. The insets there set the left and right edges.
constexpr Vec2 PanelButtonSize{232, 84};
constexpr Vec2 PopUpButtonSize{320, 104};

// The rays are 1.3 times the picture, so they reach out past it and past the element's own box: a
// size of 220 gives rays of 286. They are added first, to lie behind the pass.
RectTransform& AddShowcase(SceneObject& parent, float size) {
    RectTransform& showcase = AddElement(parent, "Showcase").SetSize(Vec2(size));
    kit::AddRays(showcase, "Rays", size * 1.3f);
    kit::AddIcon(showcase, "Pass", size, PassPicture);
    return showcase;
}

SeasonInfoController& AddSeasonClock(SceneObject& parent) {
    RectTransform& row = kit::AddRow(parent, "SeasonClock");
    auto& clock = row.Add<SeasonInfoController>();
    clock.seasonText = &kit::AddSnugLabel(row, "Season", kit::Style::Timer.Tinted(kit::Palette::Cream));
    clock.timerText = &kit::AddSnugLabel(row, "Timer", kit::Style::Timer);
    // This is the format that SeasonInfoController::Created keeps, with {0} for the lead and {1}
    // for the time. It has to be set before Created runs, or the clock would have no places to
    // fill.
    clock.timerText->SetText("{0} {1}");
    return clock;
}

// Makes a panel of a surface. Its button shows dots until the store has named the price.
PremiumPassController& AddOffer(RectTransform& surface, Vec2 buttonSize) {
    // The surface itself is switched off, so whatever shares it disappears with the offer. For the
    // panel and the strip that is the whole card. In the pop-up and on the cover it is just the
    // column around the button.
    kit::FillWidth(surface).Object().SetActive(false);
    const kit::TextButton buy = kit::AddButton(surface, "BuyPass", {}, kit::Tone::Green, buttonSize);
    buy.label.SetText("...");

    auto& view = surface.Add<PremiumPassController>();
    view.buyButton = &buy.button;
    view.costText = &buy.label;
    view.onPurchased.Subscribe(view, [] { PlaySound("ui/unlock"); });
    return view;
}

// The well's width of 0 is a placeholder, as FillWidth stretches it across the list. Only the
// height of 92 counts.
void AddBenefit(SceneObject& list, std::string name, Sprite icon, const std::string& key) {
    RectTransform& line = kit::AsRow(kit::FillWidth(kit::AddWell(list, std::move(name), {0, 92})));
    kit::AddIcon(line, "Icon", kit::IconSize::Medium, icon);
    kit::AddParagraph(line, "Text", kit::Style::Body.Sized(27).Left(), key);
}

// The caller adds its own content below the text and keeps the group, so that the cover can switch
// it on and off as one.
RectTransform& AddCoverGroup(SceneObject& panel, std::string name, const std::string& key) {
    RectTransform& group = kit::AsColumn(kit::FillWidth(kit::AddWell(panel, std::move(name))), kit::Gap::Small);
    kit::AddParagraph(group, "Text", kit::Style::Body, key);
    return group;
}

}  // namespace

PremiumPassController& AddPremiumPassPanel(SceneObject& column, std::string name) {
    RectTransform& card = kit::AddCard(column, std::move(name), kit::Tone::Plain, {0, PanelHeight});
    // The picture's centre lies at 244 / 2 + 4 = 126, so it spans 28 to 224 and ends 20 units
    // before the texts begin.
    AddShowcase(card, 196).PlaceCentre(Anchor::Left, {PanelTextLeft / 2 + 4, 4}, Vec2(196));

    // The rows are stacked by hand: the title takes 14 to 72, the pitch 74 to 114, and the clock
    // starts at 118. The button stands 28 above the bottom of the 284-high card and so takes 172
    // to 256. Changing one height means checking the others.
    const auto from = [](float top) { return Insets{.left = PanelTextLeft, .top = top, .right = PanelMargin}; };
    kit::AddLabel(card, "Title", kit::Style::Heading.Sized(42).Left(), PassTitle).Transform().DockTop(58, from(14));
    Label& pitch = kit::AddLabel(card, "Pitch", kit::Style::Small.Left(), "UI_Pass_Pitch");
    pitch.Transform().DockTop(40, from(74));
    SeasonInfoController& clock = AddSeasonClock(card);
    clock.Object().Get<RectTransform>().Place(Anchor::TopLeft, {PanelTextLeft, -118}, {});

    PremiumPassController& view = AddOffer(card, PanelButtonSize);
    view.buyButton->Transform().DockBottom(PanelButtonSize.y,
                                           {.left = PanelTextLeft, .right = PanelMargin, .bottom = 28});
    // Without this link Construct would not reach the clock, and it would never start.
    view.seasonInfoController = &clock;
    return view;
}

PremiumPassController& AddPremiumPassStrip(SceneObject& column, std::string name) {
    RectTransform& card = kit::AddCard(column, std::move(name), kit::Tone::Violet, {0, PremiumPassStripHeight});
    kit::AsRow(card, 12, {.left = 16, .right = 18, .bottom = 6});
    kit::AddIcon(card, "Pass", kit::IconSize::Tile, PassPicture);

    // The texts take the width that the icon and the button leave in the row, which pushes the
    // button to the right end.
    RectTransform& texts = kit::FillWidth(AddElement(card, "Texts"));
    texts.Add<ColumnLayout>(-4.0f, Anchor::Left);
    kit::AddLabel(texts, "Title", kit::Style::Heading.Sized(32).Left(), PassTitle);
    kit::AddLabel(texts, "Pitch", kit::Style::Small.Left(), "UI_Pass_Pitch");
    // No clock is attached here, so the controller's seasonInfoController stays null.
    return AddOffer(card, kit::ButtonSize::Small);
}

PremiumPassBenefitsController& AddPremiumPassBenefitsPopUp(SceneObject& canvas) {
    const kit::PopUp popUp = kit::AddPopUp(canvas, "PassBenefits", PassTitle);
    AddShowcase(popUp.body, 220);

    RectTransform& list = kit::AddColumn(popUp.body, "Benefits", kit::Gap::Small);
    AddBenefit(list, "EveryTier", "chests/gift", "UI_Pass_Benefit_Tiers");
    AddBenefit(list, "Treasures", "currency/hard", "UI_Pass_Benefit_Treasures");
    AddBenefit(list, "CatchUp", "icons/check", "UI_Pass_Benefit_Reached");

    // The offer has a column of its own, so hiding it takes away the clock and the button but
    // leaves the list of benefits.
    RectTransform& offer = kit::AddColumn(popUp.body, "Offer");
    SeasonInfoController& clock = AddSeasonClock(offer);

    // Placed on the root, so that hiding this view hides the whole pop-up.
    auto& view = popUp.root.Add<PremiumPassBenefitsController>();
    view.closeButton = &popUp.close;
    view.premiumPassController = &AddOffer(offer, PopUpButtonSize);
    view.premiumPassController->seasonInfoController = &clock;
    return view;
}

SeasonCooldownController& AddSeasonCooldownCover(SceneObject& page) {
    const PageCover cover = AddPageCover(page, "SeasonCooldown", "nav/season");
    auto& view = cover.root.Add<SeasonCooldownController>();
    view.nextSeasonText = &kit::AddLabel(cover.panel, "NextSeason", kit::Style::Title.Tinted(kit::Palette::Gold));
    // A key, not finished text. SeasonCooldownController::Construct reads it back from the label
    // and translates it.
    view.nextSeasonText->SetText(TextIDs::SeasonNumber);

    RectTransform& countdown = kit::AddRow(cover.panel, "Countdown", 12);
    kit::AddSnugLabel(countdown, "Lead", kit::Style::Body.Sized(36), TextIDs::StartsIn);
    view.cooldownTimerText = &kit::AddSnugLabel(countdown, "Timer", kit::Style::Timer.Sized(36));

    RectTransform& forSale = AddCoverGroup(cover.panel, "PassForSale", "UI_Pass_Pre_Purchase");
    AddShowcase(forSale, kit::IconSize::Large);
    view.prePurchaseGroup = &forSale.Object();
    // The controller hides only this inner column. The group around it is switched by the cover,
    // so the two don't fight over one object.
    view.premiumPassController = &AddOffer(kit::AddColumn(forSale, "Offer"), kit::ButtonSize::Medium);
    // The same label as the panel's costText, so SetPrePurchasePrice and the panel's ShowPrice
    // overwrite each other and the last one stands.
    view.prePurchaseCostText = view.premiumPassController->costText;

    RectTransform& held = AddCoverGroup(cover.panel, "PassBought", "UI_Pass_Purchased");
    Image& tick = kit::AddIcon(AddShowcase(held, kit::IconSize::Large), "Tick", kit::IconSize::Medium, "icons/check");
    tick.Transform().Place(Anchor::BottomRight, {}, Vec2(kit::IconSize::Medium));
    view.premiumPurchasedGroup = &held.Object();
    // This clock belongs to the cover rather than to the offer, because it has to run while the
    // pass is held and the offer is hidden.
    view.purchasedPremiumSeasonInfoController = &AddSeasonClock(held);
    return view;
}

}  // namespace quenvald
