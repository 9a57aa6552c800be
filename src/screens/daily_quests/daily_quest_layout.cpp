/*
 * Builds the daily quest screen: a header with the day's bar, points and chests, and below it a
 * scrolling list whose rows are made from a template. Three kinds of part work together here:
 * controllers hold the state, skins show it, and the signals connected while building carry it
 * from the one to the other. The controller gets pointers to the widgets it drives, so the layout
 * must be complete before the controller is initialized. Chest positions and contents are taken
 * from the catalog at build time.
 */
#include "screens/daily_quests/daily_quest_layout.h"

#include <array>

#include "framework/sound/feedback.h"
#include "framework/views/global_view_layouts.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/effects/ui_particles.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/database_config.h"
#include "screens/daily_quests/daily_quest_skins.h"
#include "screens/events/event_look.h"
#include "screens/shop/shop_widget_layouts.h"
#include "screens/tooltips/tooltip_layouts.h"

namespace quenvald {
namespace {

constexpr char PointsIcon[] = "currency/season_points";
// One picture for each possible chest, in catalog order. The name with "_open" added must exist
// too, as it is the picture of the emptied chest.
constexpr std::array<const char*, DailyQuestConfigData::MaxRewards> ChestPictures{"chests/common", "chests/common",
                                                                                  "chests/rare", "chests/gold"};

constexpr Vec2 HeaderSize{688, 252};
constexpr float HeaderTop = 16;
constexpr Vec2 BarSize{500, 32};
constexpr Vec2 BarPlace{116, 34};
constexpr Vec2 ChestSize{112, 156};
constexpr Vec2 NodeSize{68, 46};

constexpr Vec2 RowSize{688, 124};
constexpr float RowTextLeft = 122;
constexpr float RowTextWidth = 364;
constexpr Vec2 RowButtonSize{168, 76};

void AddRowReward(SceneObject& root, DailyQuestItemController& row, DailyQuestItemSkinController& skin) {
    RectTransform& tile = kit::AddWell(root, "Reward").Place(Anchor::Left, {16, 2}, {92, 92});
    // The points and the check mark share one spot in the tile, and the skin shows one of them at
    // a time.
    RectTransform& points = kit::AddIcon(tile, "Points", 60, PointsIcon).Transform().SetAnchoredPosition({0, 10});
    RectTransform& done = kit::AddIcon(tile, "Done", 52, "icons/check").Transform().SetAnchoredPosition({0, 10});
    done.Add<kit::PopIn>();
    skin.unclaimedXpIcon = &points.Object();
    skin.claimedXpIcon = &done.Object();
    row.rewardQuantityText = &kit::AddLabel(tile, "Quantity", kit::Style::Body.Sized(28));
    row.rewardQuantityText->Transform().DockBottom(38);
}

// Serves as the template's builder, so it makes a row with no quest in it. Texts, progress and
// state come later, when the controller takes the row from its pool.
void BuildRow(SceneObject& root) {
    root.Add<RectTransform>().SetSize(RowSize).Add<Image>(Sprite("ui/panel"));
    auto& row = root.Add<DailyQuestItemController>();
    auto& skin = root.Add<DailyQuestItemSkinController>();
    skin.highlight = &AddClaimableRim(root);
    AddRowReward(root, row, skin);

    row.descriptionText = &kit::AddLabel(root, "Description", kit::Style::Body.Sized(28).Left());
    row.descriptionText->Transform().Place(Anchor::Left, {RowTextLeft, 24}, {RowTextWidth, 42});
    const kit::Meter bar = kit::AddBar(root, "Progress", kit::Tone::Blue, {RowTextWidth, 36});
    bar.root.Place(Anchor::Left, {RowTextLeft, -20}, bar.root.Size());
    row.progressText = &bar.label;
    skin.progressImage = &bar.fill;

    // One button serves for claiming, for going to the quest and for the claimed look. The skin
    // changes its appearance, while the row's controller is given the same button to handle the
    // taps.
    skin.rewardButton = &AddSkinnableRewardButton(root, "Action", RowButtonSize);
    skin.rewardButton->Transform().Place(Anchor::Right, {-18, 2}, RowButtonSize);
    row.claimButton = skin.rewardButton->button;
    skin.claimButtonSettings = ClaimButtonSkin();
    skin.claimedButtonSettings = ClaimedButtonSkin();
    skin.gotoButtonSettings = {kit::ButtonSprite(kit::Tone::Blue), "UI_Quests_Go", kit::Palette::Cream};

    // Connected while the row is built, so the first state and progress set by the controller
    // already reach the skin.
    row.OnStateChanged.Subscribe(skin, &DailyQuestItemSkinController::ShowState);
    row.OnProgressChanged.Subscribe(skin, &DailyQuestItemSkinController::ShowProgress);
}

void AddChestPictures(SceneObject& face, DailyQuestRewardSkinController& skin, const std::string& picture) {
    RectTransform& stand = AddElement(face, "Chest").Place(Anchor::Top, {0, 0}, Vec2(ChestSize.x));
    RectTransform& flag = AddElement(stand, "Ready").Fill();
    kit::AddRays(flag, "Rays", 190);
    kit::AddBadge(flag).Transform().SetAnchoredPosition({-10, -16});
    skin.collectFlag = &flag.Object();
    skin.chestClosed = &kit::AddIcon(stand, "Closed", ChestSize.x, picture).Object();
    skin.chestOpened = &kit::AddIcon(stand, "Opened", ChestSize.x, picture + "_open").Object();
}

void AddChest(DailyQuestController& view, SceneObject& bar, const DailyQuestRewardData& chest, int total) {
    // The number of chests added so far is this chest's index, so the first one has index 0 and is
    // named QuestChest1. Chests must be added in catalog order, as the controller finds a chest's
    // data by the same index.
    const std::size_t index = view.dailyQuestRewardControllers.size();
    const kit::ButtonParts parts = kit::AddBareButton(bar, "QuestChest" + std::to_string(index + 1), ChestSize);
    // The chest stands where the fill will be when its goal is reached: a goal of 40 out of 100
    // puts it at 0.4 of the bar's length. The lower limit of 1 prevents a division by zero.
    const float along = static_cast<float>(chest.goal.quantity) / static_cast<float>(std::max(total, 1));
    // The vertical shift centres the node, not the whole chest, on the bar. It is (156 - 46) / 2 =
    // 55, so the button's lower edge lies at 55 - 78 = -23, and a node 46 high reaches from -23 to
    // 23 around the bar's middle.
    parts.root.PlaceCentre({along, 0.5f}, {-kit::Gap::Small, (ChestSize.y - NodeSize.y) / 2}, ChestSize);

    auto& widget = parts.root.Add<DailyQuestRewardController>();
    auto& skin = parts.root.Add<DailyQuestRewardSkinController>();
    AddChestPictures(parts.content, skin, ChestPictures.at(index));
    RectTransform& node = AddElement(parts.content, "Node").Place(Anchor::Bottom, {0, 0}, NodeSize);
    skin.nodeImage = &node.Add<Image>(Sprite(TrackNodeSprite));
    skin.claimableColor = kit::Palette::Gold;
    skin.unclaimableColor = UnreachedColor;
    skin.checkMark = &kit::AddIcon(node, "Reached", 34, "icons/check").Object();
    widget.quantityText = &kit::AddLabel(node, "Goal", kit::Style::Small);
    widget.quantityText->Transform().Fill(Insets::Symmetric(6, 0));
    skin.xpText = &widget.quantityText->Object();
    // The pointer is copied now, so the view's tooltip must have been created before the chests.
    skin.tooltip = view.bundleTooltip;
    // This points into the catalog, which therefore has to outlive the screen.
    skin.contents = chest.bundleData;
    // Puts the pictures into a consistent state at once. Without it the closed and the opened
    // chest would both stay as they were created until the controller's first refresh.
    skin.ShowState(DailyQuestClaimState::Unclaimable);

    widget.claimButton = &parts.button;
    widget.OnClaimStateChanged.Subscribe(skin, &DailyQuestRewardSkinController::ShowState);
    // The same button that claims the chest also shows its contents while it is held down. The
    // skin decides from the state whether a press opens the tooltip.
    parts.press.onPress.Subscribe(skin, &DailyQuestRewardSkinController::OnPress);
    parts.press.onRelease.Subscribe(skin, &DailyQuestRewardSkinController::OnRelease);
    view.dailyQuestRewardControllers.push_back(&widget);
}

void AddPoints(SceneObject& header, DailyQuestSkinController& skin) {
    skin.xpIconRect = &kit::AddIcon(header, "PointsIcon", kit::IconSize::Tile, PointsIcon).Transform();
    skin.xpIconRect->PlaceCentre(Anchor::BottomLeft, {68, 124}, Vec2(kit::IconSize::Tile));
    skin.currentXpText = &kit::AddLabel(header, "DayPoints", kit::Style::Heading.Sized(42));
    skin.currentXpText->Transform().PlaceCentre(Anchor::BottomLeft, {68, 52}, {88, 56});
    // The sparks are a child of the points icon, so they are placed relative to it.
    skin.progressFx = &AddElement(*skin.xpIconRect, "Sparks")
                           .Add<UiParticles>(ParticleSettings{
                               .sprite = "fx/star",
                               .burst = 16,
                               .lifetime = {0.4f, 0.7f},
                               .speed = {140, 320},
                               .drag = 2,
                               .size = {16, 30},
                               .spin = {-240, 240},
                               .colors = {kit::Palette::Gold, kit::Palette::Cream},
                           });
    // Sound and haptics hang on the skin's own signal, which is raised for a gain in points and
    // not for an ordinary redraw.
    BindFeedback(skin.onPointsGained, "ui/claim", HapticPattern::Success);
}

void AddHeader(DailyQuestController& view, const DailyQuestConfigData& config) {
    RectTransform& header = kit::AddPanel(view.Object(), "Day").Place(Anchor::Top, {0, -HeaderTop}, HeaderSize);
    kit::AddLabel(header, "Title", kit::Style::Heading.Left(), "UI_Quests_Title")
        .Transform()
        .Place(Anchor::TopLeft, {28, -16}, {320, 52});
    view.timerText = &kit::AddLabel(header, "DayTimer", kit::Style::Timer.Right());
    view.timerText->Transform().Place(Anchor::TopRight, {-28, -18}, {300, 52});

    const kit::Meter bar = kit::AddBar(header, "DayBar", kit::Tone::Gold, BarSize);
    bar.root.Place(Anchor::BottomLeft, BarPlace, BarSize);
    for (const DailyQuestRewardData& chest : config.dailyQuestRewards) {
        // The last chest's goal is the scale for all of them, which places that chest at the end
        // of the bar. The goals should rise through the list, or a chest would stand beyond it.
        AddChest(view, bar.root, chest, config.dailyQuestRewards.back().goal.quantity);
    }

    auto& skin = header.Add<DailyQuestSkinController>();
    skin.fillImage = &bar.fill;
    // The bar starts empty, and the first progress update sets it to its real value without a
    // tween.
    bar.fill.fillAmount = 0;
    AddPoints(header, skin);
    view.OnProgressChanged.Subscribe(skin, &DailyQuestSkinController::ShowProgress);
}

}  // namespace

DailyQuestController& AddDailyQuestScreen(SceneObject& tabArea, const DatabaseConfig& catalog) {
    SceneObject& root = AddElement(tabArea, "DailyQuests").Fill();
    auto& view = root.Add<DailyQuestController>();
    // The tooltip comes before the header, because AddHeader builds the chests and they copy this
    // pointer.
    view.bundleTooltip = &AddBundleTooltip(root);

    view.contentScroll = &kit::AddList(root, "QuestList", Axis::Vertical, 12);
    // The list starts a small gap above the header's lower edge, at 16 + 252 less that gap, so the
    // two overlap slightly.
    view.contentScroll->Transform().Fill({.top = HeaderTop + HeaderSize.y - kit::Gap::Small});
    view.container = &view.contentScroll->Content().Object();
    view.dailyQuestItemControllerTemplate = {"Quest", BuildRow};
    AddHeader(view, catalog.dailyQuestConfigData);

    view.connectionErrorController = &AddConnectionError(root);
    view.lockedOverlayController = &AddLockedOverlay(root);
    return view;
}

}  // namespace quenvald
