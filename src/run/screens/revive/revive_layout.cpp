/*
 * Builds the revive screen as one centred column on a dimmed root and wires its parts into the
 * controller. Elements stand in the order in which they are added, so the order of calls is the
 * layout: emblem, title, explanation, loot, free offer, paid offer, giving up. The helpers fill in
 * the controller's pointers as they go, and all of them must be set before its OnInitialized runs.
 * Showing and hiding the loot and the free offer is left to the controller, at each showing.
 */
#include "framework/sound/feedback.h"
#include "platform/kit/kit.h"
#include "run/loot/loot_layouts.h"
#include "run/screens/revive/pay_to_revive_controller.h"
#include "run/screens/screen_layouts.h"
#include "run/screens/view_root.h"

namespace quenvald {
namespace {

constexpr float ColumnWidth = 580;
constexpr float EmblemSize = 220;
constexpr float TileSize = 84;
constexpr Vec2 OfferSize{460, 116};
constexpr Vec2 GiveUpSize{264, 88};
constexpr Vec2 PriceSize{164, 64};

// The mode changes the caption alone; the tiles are filled in the same way for both.
void AddLootAtStake(PayToReviveController& view, SceneObject& column, GameMode mode) {
    RectTransform& well = kit::FillWidth(kit::AddWell(column, "LootAtStake"));
    kit::AsColumn(well, kit::Gap::Small, Insets::All(kit::Gap::Medium));
    // A floor's loot is the player's whatever happens.
    const char* caption = mode == GameMode::CAMPAIGN ? "UI_Run_Loot_At_Stake" : "UI_Run_Floor_Loot";
    kit::AddLabel(well, "Caption", kit::Style::Heading.Sized(28), caption);

    // The whole well is the claim container, so without loot the caption goes along with the tiles
    // and no empty box is left.
    view.claimContainer = &well.Object();
    view.claimContainerGroup = &well.Add<CanvasGroup>();
    view.rewardContainer = &AddTileGrid(well, "Tiles", TileSize).Object();
    view.lootItemTemplate = LootTileTemplate();
}

// The price stands on a dark capsule, where it can be read in red as well.
void AddPaidOffer(PayToReviveController& view, SceneObject& column) {
    const kit::TextButton button = kit::AddButton(column, "Revive", "UI_Run_Revive", kit::Tone::Green, OfferSize);
    // Ends the caption short of the price: the capsule takes 164 of the button's 460 units at the
    // right, and one small gap more keeps the two apart.
    button.label.Transform().Fill({.right = PriceSize.x + kit::Gap::Small});
    const kit::Pill price = kit::AddPill(button.content, "Price");
    price.root.Place(Anchor::Right, {-kit::Gap::Small, 0}, PriceSize);
    price.label.style.size = 38;
    // This is the format that the controller reads once in OnInitialized, so it must be in place
    // by then. N0 groups the digits and drops decimals, as in 1,500.
    price.label.SetText("{0:N0}");

    view.reviveButton = &button.button;
    view.currencyIcon = &price.icon;
    view.reviveCostText = &price.label;
}

}  // namespace

PayToReviveController& BuildReviveScreen(SceneObject& canvas, GameMode mode) {
    SceneObject& root = AddDimmedViewRoot(canvas, "ReviveScreen");
    auto& view = root.Add<PayToReviveController>();

    RectTransform& column = AddCentreColumn(root, kit::Gap::Large, ColumnWidth).SetAnchoredPosition({0, -20});
    AddEmblem(column, "icons/heart", kit::Palette::Red, EmblemSize);
    kit::AddRibbon(column, "Ribbon", "UI_Run_Revive_Title");
    kit::AddParagraph(column, "Explanation", kit::Style::Body, "UI_Run_Revive_Hint");
    AddLootAtStake(view, column, mode);

    view.freeReviveButton =
        &kit::AddIconTextButton(column, "FreeRevive", "icons/video", "UI_Run_Free_Revive", kit::Tone::Gold, OfferSize)
             .button;
    AddPaidOffer(view, column);
    view.continueButton = &kit::AddButton(column, "GiveUp", "UI_Run_Give_Up", kit::Tone::Red, GiveUpSize).button;

    BindFeedback(view.onShow, "ui/popup_open");
    return view;
}

}  // namespace quenvald
