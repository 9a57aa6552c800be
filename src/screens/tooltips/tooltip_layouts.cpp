/*
 * Builds the tooltips: one that holds a text, an empty one for other contents, and the bundle
 * tooltip, which fills an empty one with two headers and two grids. Each passes its bubble through
 * AsTooltip, which hides it, gives it a canvas of its own and connects the arrow. The rows of the
 * bundle tooltip come from BuildReward, handed over as a template.
 */
#include "screens/tooltips/tooltip_layouts.h"

#include "platform/kit/kit.h"
#include "screens/tooltips/bundle_tooltip_controller.h"
#include "screens/tooltips/tooltip.h"

namespace quenvald {
namespace {

constexpr int SortingOrder = static_cast<int>(kit::Layer::PopUps) + 50;
constexpr float TextWidth = 330;
// Three rewards of 134 take 402 of this width, which leaves 68 for the gaps and the bubble's
// edges.
constexpr float BundleWidth = 470;
// The arrow turns about the point where it crosses the bubble's edge.
constexpr Vec2 ArrowPivot{0.5f, 0.75f};

constexpr Vec2 RewardSize{134, 124};
constexpr float RewardTileSize = 88;
constexpr int RewardColumns = 3;

Tooltip& AsTooltip(const kit::Bubble& bubble) {
    bubble.root.Object().SetActive(false);
    kit::Overlay(bubble.root).Add<Canvas>(SortingOrder);
    auto& tooltip = bubble.root.Add<Tooltip>();
    // Tooltip places the arrow by its distance from the bubble's middle, so the anchors must be at
    // the centre.
    tooltip.indicator = &bubble.arrow.SetPivot(ArrowPivot).SetAnchors(Anchor::Centre, Anchor::Centre);
    return tooltip;
}

// Builds a row with the parts for both looks, an icon on a card or a rarity frame with a question
// mark. TooltipRewardController picks among them at each use.
void BuildReward(SceneObject& root) {
    root.Add<RectTransform>().SetSize(RewardSize);
    RectTransform& tile = AddElement(root, "Tile").Place(Anchor::Top, {0, 0}, Vec2(RewardTileSize));

    auto& row = root.Add<TooltipRewardController>();
    row.iconGroup = &kit::AddCard(tile, "Card", kit::Tone::Plain, Vec2(RewardTileSize)).Object().Get<Image>();
    row.rarityFrame = &kit::AddIcon(tile, "Rarity", RewardTileSize);
    row.itemIcon = &kit::AddIcon(tile, "Icon", kit::IconSize::Medium);
    row.questionMark = &kit::AddIcon(tile, "Question", kit::IconSize::Small, "icons/question").Object();
    row.quantityText = &kit::AddLabel(root, "Quantity", kit::Style::Dark.Sized(24));
    // The tile leaves 124 - 88 = 36 at the foot. The quantity and the rarity's name share that
    // strip, and only one is shown at a time.
    row.quantityText->Transform().DockBottom(RewardSize.y - RewardTileSize);
    // This is the format that the controller reads before its first quantity, so it must hold the
    // {0}.
    row.quantityText->SetText("{0}");
    row.rarityText = &kit::AddLabel(root, "Rarity", kit::Style::Dark.Sized(24));
    row.rarityText->Transform().DockBottom(RewardSize.y - RewardTileSize);
    row.rarityText->Object().SetActive(false);
}

SceneObject& AddRewardGrid(SceneObject& bubble, std::string name) {
    SceneObject& grid = kit::AddGrid(bubble, std::move(name), RewardSize, RewardColumns, kit::Gap::Small);
    grid.Get<GridLayout>().alignShortRow = true;
    return grid;
}

}  // namespace

Tooltip& AddEmptyTooltip(SceneObject& parent, std::string name, float width) {
    const kit::Bubble bubble = kit::AddBubble(parent, std::move(name), {}, kit::Pointing::Down, width);
    // The bubble's own label is not used here, and the tooltip's text stays null, which
    // Tooltip::Show allows for.
    bubble.text.Object().SetActive(false);
    return AsTooltip(bubble);
}

Tooltip& AddTextTooltip(SceneObject& canvas) {
    const kit::Bubble bubble = kit::AddBubble(canvas, "Tooltip", {}, kit::Pointing::Down, TextWidth);
    Tooltip& tooltip = AsTooltip(bubble);
    tooltip.text = &bubble.text;
    return tooltip;
}

BundleTooltipController& AddBundleTooltip(SceneObject& parent) {
    Tooltip& tooltip = AddEmptyTooltip(parent, "BundleTooltip", BundleWidth);
    SceneObject& bubble = tooltip.Object();

    // The controller sits on the bubble itself. It still needs its Construct before it can show a
    // bundle.
    auto& view = bubble.Add<BundleTooltipController>();
    view.tooltip = &tooltip;
    // Each header is added just before its grid, so that the column reads header, rewards, header,
    // rewards.
    view.containHeader = &kit::AddLabel(bubble, "ContainHeader", kit::Style::Dark, "UI_Tooltip_Contains").Object();
    view.containContent = &AddRewardGrid(bubble, "Certain");
    view.chanceHeader = &kit::AddLabel(bubble, "ChanceHeader", kit::Style::Dark, "UI_Tooltip_Chance").Object();
    view.chanceContent = &AddRewardGrid(bubble, "Possible");
    view.rewardTemplate = {"TooltipReward", BuildReward};
    return view;
}

}  // namespace quenvald
