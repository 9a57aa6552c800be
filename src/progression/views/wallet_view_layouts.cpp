/*
 * Builds three wallet views on a canvas and connects the kit's parts to their controllers: the bar
 * of counters, the pop-up for a price that cannot be paid, and the icons that fly in. The bar's
 * counters share one helper for their look, and their showing and hiding decides whether the apple
 * counter still fits in the row. The views keep pointers to the catalogue's currencies and
 * products, which therefore have to outlive them.
 */
#include "progression/views/wallet_view_layouts.h"

#include <algorithm>

#include "framework/sound/feedback.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/app/screen.h"
#include "platform/audio/audio_source.h"
#include "platform/kit/kit.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/store_data.h"
#include "progression/views/currency_info_controller.h"
#include "progression/views/price_layouts.h"
#include "progression/views/refillable_info_controller.h"

namespace quenvald {
namespace {

// Three counters fill the bar.
constexpr float CounterWidth = 226;
constexpr float BarMargin = 13;
constexpr Vec2 TimerSize{130, 30};

// As tall as a shop tile but wider, 320 against 216.
constexpr Vec2 OfferSize{320, 332};

constexpr int FlyingIcons = 10;
constexpr float FlyingIconSize = 84;
// Keeps them on the screen.
constexpr float FlyInRadius = 260;
constexpr float FlyInTintAlpha = 0.35f;

// The kit's parts together with the controller that writes the number, so that either kind of
// counter can add its own view to the same root.
struct Counter {
    kit::Counter parts;
    StatInfoController& stat;
};

Counter AddCounter(SceneObject& row, std::string name, const CurrencyTypeData& currency) {
    const kit::Counter parts = kit::AddCounter(row, std::move(name), currency.icon, CounterWidth);
    // Each counter starts inactive. HangBelowIfCrowded relies on this: a counter that has not been
    // shown keeps the row from counting as full.
    kit::FillWidth(parts.root).Object().SetActive(false);
    parts.root.Object().Get<LayoutElement>().preferredWidth = CounterWidth;

    auto& stat = parts.root.Add<StatInfoController>();
    stat.statText = &parts.label;
    stat.iconImage = &parts.icon;
    // Serves the bought currencies, up to the balance where their view switches to the short form.
    // The refill counter writes its whole text itself and bypasses this format.
    stat.standardText = "{0:N0}";
    return {parts, stat};
}

CurrencyInfoController& AddCurrencyCounter(SceneObject& row, std::string name, const CurrencyTypeData& currency) {
    const Counter counter = AddCounter(row, std::move(name), currency);

    auto& view = counter.parts.root.Add<CurrencyInfoController>();
    view.currencyType = &currency;
    view.statInfoController = &counter.stat;
    view.addMoreButton = &counter.parts.button;
    view.icon = &counter.parts.icon.Object();
    view.plusIcon = &counter.parts.plus;
    return view;
}

RefillableInfoController& AddRefillCounter(SceneObject& row, std::string name, const CurrencyTypeData& currency) {
    const Counter counter = AddCounter(row, std::move(name), currency);
    Label& timer = kit::AddLabel(counter.parts.root, "Timer", kit::Style::Timer.Sized(kit::SmallestText));
    timer.Transform().PlaceCentre(Anchor::Bottom, {4, -8}, TimerSize);

    auto& view = counter.parts.root.Add<RefillableInfoController>();
    view.currencyType = &currency;
    view.statInfo = &counter.stat;
    view.timerText = &timer;
    view.containerButton = &counter.parts.button;
    return view;
}

// Narrower counters would leave no room for their numbers, so one that does not fit hangs below the others.
void HangBelowIfCrowded(RectTransform& counter) {
    const auto& all = counter.Object().Parent()->Children();
    // The bar holds four counters and has room for three, so it is crowded exactly when all of the
    // row's children are active. As soon as one of them hides, the counter goes back into the row.
    const bool isCrowded = std::ranges::all_of(all, [](const auto& child) { return child->IsActiveSelf(); });
    // Left in the layout, the counter would be positioned by the row and not by Place. Back in the
    // layout it gets its position from the row again, so the other case needs no placing.
    counter.Object().Get<LayoutElement>().ignoreLayout = isCrowded;
    if (isCrowded)
        counter.Place(Anchor::Left, {0, -kit::FingerSize - kit::Gap::Small}, {CounterWidth, counter.Height()});
}

const ProductData& LargestHardPack(const DatabaseConfig& catalog) {
    // Adds up a product's payouts of hard currency; a product without any counts as 0.
    const auto hardPayout = [&](const ProductData* product) {
        double total = 0;
        for (const ProductPayoutDescriptor& payout : product->listing.payouts) {
            if (payout.data == catalog.currencyConfigData.hardCurrency->id) total += payout.quantity;
        }
        return total;
    };
    // Needs at least one product, since the maximum of an empty range is undefined. Among equal
    // totals the first product wins.
    return *std::ranges::max(catalog.products, {}, hardPayout);
}

}  // namespace

CurrencyController& BuildCurrencyBar(SceneObject& canvas, const DatabaseConfig& catalog) {
    SceneObject& root = AddElement(canvas, "CurrencyBar").Fill();
    root.SetActive(false);

    // They gather on the right, so that the hard currency, which every screen shows, stays in its place.
    RectTransform& row = kit::AddRow(AddSafeArea(root), "Counters", kit::Gap::Small);
    row.Place(Anchor::TopRight, {-BarMargin, 0}, {0, kit::FingerSize});
    // Replaces the width of 0 given above with that of the counters. The row is anchored at its
    // right end, so it grows to the left.
    row.Object().Get<SizeToContent>().fit = Fit::Width;

    auto& view = root.Add<CurrencyController>();
    // The order of these calls is the order in the row, with the hard currency last and so at the
    // right-hand end. The catalogue has to know both ids, as the results are dereferenced.
    view.energyRefillableInfo = &AddRefillCounter(row, "Energy", *catalog.GetCurrencyTypeDataById(EnergyCurrencyId));
    view.appleRefillableInfo =
        &AddRefillCounter(row, "Apples", *catalog.GetCurrencyTypeDataById(GoldenApplesCurrencyId));
    view.softCurrencyInfo = &AddCurrencyCounter(row, "Soft", *catalog.currencyConfigData.softCurrency);
    view.hardCurrencyInfo = &AddCurrencyCounter(row, "Hard", *catalog.currencyConfigData.hardCurrency);

    // HangBelowIfCrowded examines the siblings of the transform it is given, so this button has to
    // sit on the counter's root, directly in the row.
    RectTransform& apples = view.appleRefillableInfo->containerButton->Transform();
    for (const auto& child : row.Object().Children()) {
        auto& counter = child->Get<UIViewController>();
        // Any counter can fill the row or free a place in it, so the test runs when each of them
        // shows or hides, the apple counter included. The capture refers to the transform itself
        // and not to the local name, so it remains valid after this function returns.
        counter.onShow.Subscribe(apples, [&apples] { HangBelowIfCrowded(apples); });
        counter.onHide.Subscribe(apples, [&apples] { HangBelowIfCrowded(apples); });
    }
    return view;
}

NotEnoughCurrencyController& BuildNotEnoughCurrencyPopUp(SceneObject& canvas, const DatabaseConfig& catalog) {
    const kit::PopUp popUp = kit::AddPopUp(canvas, "NotEnoughCurrency", "UI_Not_Enough_Currency_Title");

    auto& view = popUp.root.Add<NotEnoughCurrencyController>();
    view.closeView = &popUp.close;
    view.popupTransform = &popUp.frame.Object();
    view.convertableCurrencyType = catalog.currencyConfigData.hardCurrency;
    // When no product covers the shortfall, the largest pack comes closest to it.
    view.defaultIAPProduct = &LargestHardPack(catalog);

    RectTransform& need = kit::AsColumn(kit::FillWidth(kit::AddWell(popUp.body, "Need")), kit::Gap::Small);
    view.requiredCurrencyImage = &kit::AddIcon(need, "Currency", kit::IconSize::Large);
    view.requiredCurrencyText = &kit::AddLabel(need, "Amount", kit::Style::Heading);

    view.iapProduct = &AddProductTile(popUp.body, "Offer", kit::Tone::Violet, OfferSize);
    // The tile, the instruction and the button each act as their own parent, so the controller
    // switches off exactly that part and nothing around it.
    view.iapProductParent = &view.iapProduct->Object();
    view.instructionText = &kit::AddParagraph(popUp.body, "Instruction");
    view.textInstructionsParent = &view.instructionText->Object();
    // One button serves both layouts: the controller gives it the exchange's price or the shop's
    // caption. It is as wide as the offer above it.
    view.purchaseButton =
        &AddPriceButton(popUp.body, "Purchase", kit::Tone::Gold, {OfferSize.x, kit::ButtonSize::Medium.y});
    view.storeButtonParent = &view.purchaseButton->Object();
    // Tied to showing the view, so a price that replaces another in the open pop-up only pops and
    // does not repeat the sound.
    BindFeedback(view.onShow, "ui/denied", HapticPattern::Warning);
    return view;
}

CurrencyAnimationController& BuildCurrencyFlyIn(SceneObject& canvas) {
    SceneObject& root = AddElement(canvas, "CurrencyFlyIn").Fill();
    root.SetActive(false);

    auto& view = root.Add<CurrencyAnimationController>();
    view.backerImage = &kit::AddVignette(root, "Tint", Transparent);
    // Sets only the opacity and leaves the controller's own colours as they are.
    view.softCurrencyColor.a = FlyInTintAlpha;
    view.hardCurrencyColor.a = FlyInTintAlpha;
    view.radius = FlyInRadius;
    // The icons are made once, up front, and handed over in images, so a flight has ten at its
    // disposal.
    for (int i = 0; i < FlyingIcons; ++i) {
        view.images.push_back(&kit::AddIcon(root, "Icon" + std::to_string(i), FlyingIconSize));
    }

    // On the canvas, so that the last chime rings on after the view has hidden itself.
    view.audioSource = &canvas.Add<AudioSource>();
    view.currencyCollectedClip = "ui/coin_collect";
    view.hardCurrencyCollectedClip = "ui/gem_collect";
    return view;
}

}  // namespace quenvald
