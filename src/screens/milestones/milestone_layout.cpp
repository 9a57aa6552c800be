/*
 * Builds the milestone pop-up: a difficulty selector, a scrolling list, a hint and a tooltip for
 * what a chest contains. The rows are not made here; the controller gets BuildRow as a template
 * and each call of it makes one row. The parts of a row report to its MilestoneRewardContainer,
 * whose state signals in turn change the chest's look.
 */
#include "screens/milestones/milestone_layout.h"

#include "platform/kit/kit.h"
#include "progression/catalog/milestone_data.h"
#include "screens/events/event_look.h"
#include "screens/home/difficulty_layout.h"
#include "screens/milestones/milestone_reward_container.h"
#include "screens/milestones/milestone_reward_tooltip.h"
#include "screens/reward_reveal/chest_model_data.h"
#include "screens/shop/shop_widget_layouts.h"
#include "screens/tooltips/tooltip.h"
#include "screens/tooltips/tooltip_layouts.h"

namespace quenvald {
namespace {

constexpr float PopUpWidth = 680;
// The list is 680 - 612 = 68 narrower than the pop-up, and a row is 32 narrower than the list.
// Change these widths together.
constexpr Vec2 ListSize{612, 660};
constexpr Vec2 RowSize{580, 120};
constexpr Vec2 NumberSize{64, 56};
constexpr float ChestSize = 100;
constexpr Vec2 ButtonSize{152, 72};

constexpr float TooltipWidth = 400;
constexpr Vec2 TooltipElementSize{108, 124};
constexpr float TooltipTileSize = 88;

void AddTowerNumber(SceneObject& root, MilestoneRewardContainer& row) {
    kit::AddLabel(root, "Tower", kit::Style::Note.Sized(kit::SmallestText), "UI_Milestones_Tower")
        .Transform()
        .PlaceCentre(Anchor::Left, {56, 32}, {84, 32});
    RectTransform& node = AddElement(root, "Node").PlaceCentre(Anchor::Left, {56, -12}, NumberSize);
    row.chapterIndexBacker = &node.Add<Image>(Sprite(TrackNodeSprite));
    row.chapterIndexText = &kit::AddLabel(node, "Number");
    row.chapterIndexText->Transform().Fill();
}

void AddChest(SceneObject& root, MilestoneRewardContainer& row) {
    const kit::ButtonParts chest = kit::AddBareButton(root, "Chest", Vec2(ChestSize));
    // The offset is -152 - 24 = -176. The claim button sits 16 from the edge and is 152 wide, so
    // it takes up 168 and leaves a gap of 8 to the chest.
    row.chestButtonRect = &chest.root.Place(Anchor::Right, {-ButtonSize.x - 24, 4}, Vec2(ChestSize));
    // The tooltip shows only while the chest is held down.
    chest.press.onPress.Subscribe(row, &MilestoneRewardContainer::DisplayTooltip);
    chest.press.onRelease.Subscribe(row, &MilestoneRewardContainer::HideTooltip);

    Image& picture = kit::AddIcon(chest.content, "Picture", ChestSize);
    SceneObject& rim = AddClaimableRim(root);
    // The sprite and the flag are captured by value, because these parameters are gone when the
    // signal fires. The picture and the rim are scene objects and are captured by reference.
    const auto bind = [&](Signal<>& state, Sprite sprite, bool isLit) {
        state.Subscribe(row, [&picture, &rim, sprite, isLit] {
            picture.sprite = sprite;
            rim.SetActive(isLit);
        });
    };
    // Locked and unlocked share the closed chest and differ only in the rim; a claimed one is open
    // and unlit.
    bind(row.onLocked, "chests/gold", false);
    bind(row.onUnlocked, "chests/gold", true);
    bind(row.onClaimed, "chests/gold_open", false);
}

// Expects a bare object and adds the transform itself.
void BuildRow(SceneObject& root) {
    root.Add<RectTransform>().SetSize(RowSize).Add<Image>(Sprite("ui/panel"));
    auto& row = root.Add<MilestoneRewardContainer>();
    row.canvasGroup = &root.Add<CanvasGroup>();
    AddTowerNumber(root, row);
    row.text = &kit::AddLabel(root, "Objective", kit::Style::Body.Sized(28).Left());
    // The text runs from 108 to 108 + 196 = 304, which is where the chest begins: 580 - 176 - 100
    // = 304. A wider text would run under it.
    row.text->Transform().Place(Anchor::Left, {108, 2}, {196, 48});
    AddChest(root, row);

    row.rewardButton = &AddSkinnableRewardButton(root, "Claim", ButtonSize);
    row.rewardButton->Transform().Place(Anchor::Right, {-16, 2}, ButtonSize);
    // One button serves all three states, each with its own settings.
    row.unlockedSettings = ClaimButtonSkin();
    row.claimedSettings = ClaimedButtonSkin();
    row.lockedSettings = {.buttonSprite = kit::ButtonSprite(kit::Tone::Grey),
                          .buttonText = "UI_Milestones_Locked",
                          .buttonTextColor = kit::Palette::Lilac,
                          .chapterBackColor = UnreachedColor};
}

MilestoneRewardTooltip& AddContentsTooltip(SceneObject& parent) {
    Tooltip& bubble = AddEmptyTooltip(parent, "MilestoneTooltip", TooltipWidth);
    auto& tooltip = bubble.Object().Add<MilestoneRewardTooltip>();
    tooltip.bubble = &bubble;
    kit::AddLabel(bubble.Object(), "Header", kit::Style::Dark, "UI_Tooltip_Contains");

    RectTransform& row = kit::AddRow(bubble.Object(), "Contents", kit::Gap::Small);
    // The cells are made once, up to the most loot tables that a milestone can have, and are then
    // reused for whichever chest is held.
    for (int i = 0; i < MilestoneRewardsDataElement::MaxLootTables; ++i) {
        RectTransform& element = AddElement(row, "Loot").SetSize(TooltipElementSize);
        RectTransform& tile = kit::AddCard(element, "Tile").Place(Anchor::Top, {0, 0}, Vec2(TooltipTileSize));
        Label& quantity = kit::AddLabel(element, "Quantity", kit::Style::Dark.Sized(24));
        // The quantity gets the strip that the tile leaves free: 124 - 88 = 36.
        quantity.Transform().DockBottom(TooltipElementSize.y - TooltipTileSize);
        tooltip.tooltipElements.push_back({&quantity, &kit::AddIcon(tile, "Icon")});
    }
    return tooltip;
}

}  // namespace

MilestoneRewardController& AddMilestonePopUp(SceneObject& canvas, const DatabaseConfig& catalog) {
    const kit::PopUp popUp = kit::AddPopUp(canvas, "Milestones", "UI_Milestones_Title", PopUpWidth);
    popUp.body.Object().Get<ColumnLayout>().spacing = kit::Gap::Medium;
    auto& view = popUp.root.Add<MilestoneRewardController>();
    view.towerDifficultyViewController = &AddDifficultySelector(popUp.body);
    view.contentScroll = &kit::AddList(kit::AddWell(popUp.body, "Well", ListSize), "MilestoneList", Axis::Vertical, 10);
    view.contentScroll->Transform().Fill(Insets::Symmetric(0, 5));
    kit::AddLabel(popUp.body, "Hint", kit::Style::Note, "UI_Milestones_Hint");

    view.milestoneRewardContainerTemplate = {"Milestone", BuildRow};
    // One tooltip serves all rows. It hangs from the pop-up's root and not from the list, so it
    // does not scroll with the rows.
    view.tooltip = &AddContentsTooltip(popUp.root);
    // Only the address is kept, so the model must outlast the view.
    view.chestTemplate = &GoldChestModel(catalog);
    popUp.close.onClick.Subscribe(view, &MilestoneRewardController::Hide);
    return view;
}

}  // namespace quenvald
