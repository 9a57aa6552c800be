/*
 * Builds the elements of the campaign's home and stores them in the pointers that HomeController
 * declares. AddHomeScreen creates the controller first, and then each helper adds one part under
 * it and either fills in the fields itself or returns the part to be stored. All of this has to be
 * done before HomeController::Construct runs, because that uses the child views straight away.
 * Offsets grow upwards, so what hangs from the top edge has a negative one.
 */
#include "screens/home/home_layout.h"

#include "framework/widgets/widget_layouts.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"
#include "progression/views/price_layouts.h"
#include "screens/home/difficulty_layout.h"
#include "screens/home/home_shortcuts.h"
#include "screens/navigation/menu_navigator_controller.h"
#include "screens/season/season_button_controller.h"
#include "screens/season/season_layouts.h"

namespace quenvald {
namespace {

constexpr float Margin = 32;

// From the top: the settings and the season's banner, then the title between the two shortcuts.
constexpr float TopRow = 14;
// The banner ends at 14 + 76 = 90, which leaves 4 units above the title.
constexpr Vec2 SeasonBannerSize{430, 76};
constexpr float TitleTop = 94;
// A shortcut and its margin take 32 + 104 = 136 units on each side, so the title fits between them
// on a screen at least 682 wide.
constexpr float TitleWidth = 410;
constexpr float ShortcutTop = 112;
constexpr float ShortcutSize = 104;
constexpr float ChestSize = 78;
// Wider than a shortcut by (168 - 104) / 2 = 32 on each side. That is exactly the margin, so a
// note reaches the edge of the screen and no further; widen one only with the other.
constexpr Vec2 ShortcutNoteSize{168, 60};

// From the bottom.
constexpr float PlayBottom = 28;
constexpr float DifficultiesBottom = 164;
// The label is 42 high and ends at 306, just under the 310 where the tower's room begins.
constexpr float TopStageBottom = 264;

// The tower takes the room between the two, however tall the screen is.
constexpr Insets StageInsets{.top = 206, .bottom = 310};
// Room on each side of the picture for an arrow, which is 88 wide.
constexpr float TowerMargin = 96;
constexpr Vec2 ArrowSize{88, 120};

// Refers to components that belong to the scene; it only carries them from AddArrow to AddTower.
struct Arrow {
    Button& button;
    CanvasGroup& group;
};

Arrow AddArrow(SceneObject& stage, std::string name, Sprite picture, Vec2 side) {
    const kit::ButtonParts arrow = kit::AddBareButton(stage, std::move(name), ArrowSize);
    // The offset changes sign with the side, so that both arrows move inwards from their edge.
    arrow.root.Place(side, {side == Anchor::Left ? kit::Gap::Small : -kit::Gap::Small, 0}, ArrowSize);
    kit::AddIcon(arrow.content, "Icon", ArrowSize.x, picture);
    // Only the sound is attached here. HomeController subscribes to the same signal to turn the
    // page.
    arrow.button.onClick.Subscribe(arrow.button, [] { PlaySound("ui/whoosh"); });
    // The group sits on the arrow's root, so its alpha covers the icon as well.
    return {arrow.button, arrow.root.Add<CanvasGroup>()};
}

void AddTower(HomeController& view) {
    RectTransform& stage = AddElement(view.Object(), "Stage").Fill(StageInsets);
    // The picture has a holder of its own because HomeController::UpdatePicture removes all of the
    // holder's children. The lock and the arrows must therefore stay outside it.
    view.container = &AddElement(stage, "Towers").Fill(Insets::Symmetric(TowerMargin, 0)).Object();
    view.lockIcon = &kit::AddIcon(stage, "TowerLock", kit::IconSize::Large, "icons/lock");
    view.lockIcon->Object().Add<kit::PopIn>();

    const Arrow left = AddArrow(stage, "PreviousTower", "icons/arrow_left", Anchor::Left);
    view.leftArrow = &left.button;
    view.leftArrowCanvasGroup = &left.group;
    const Arrow right = AddArrow(stage, "NextTower", "icons/arrow_right", Anchor::Right);
    view.rightArrow = &right.button;
    view.rightArrowCanvasGroup = &right.group;
}

void AddTitle(HomeController& view) {
    view.towerNumberText = &kit::AddLabel(view.Object(), "TowerNumber", kit::Style::Heading.Sized(32));
    view.towerNumberText->Transform().Place(Anchor::Top, {0, -TitleTop}, {TitleWidth, 44});
    view.titleText = &kit::AddLabel(view.Object(), "TowerTitle", kit::Style::Title.Sized(52));
    // Starts 130 from the top, 8 units inside the box of the number above it, and ends at 202,
    // just before the tower's room at 206.
    view.titleText->Transform().Place(Anchor::Top, {0, -TitleTop - 36}, {TitleWidth, 72});
}

void AddPlayControls(HomeController& view) {
    SceneObject& root = view.Object();
    view.topStageText = &kit::AddLabel(root, "TopStage");
    view.topStageText->Transform().Place(Anchor::Bottom, {0, TopStageBottom}, {TitleWidth, 42});

    view.towerDifficultiesView = &AddDifficultySelector(root);
    view.towerDifficultiesView->Object().Get<RectTransform>().Place(Anchor::Bottom, {0, DifficultiesBottom},
                                                                    DifficultySelectorSize);

    view.playButton = &AddPriceButton(root, "Play", kit::Tone::Gold, kit::ButtonSize::Large, "UI_Home_Play");
    view.playButton->Transform().Place(Anchor::Bottom, {0, PlayBottom}, kit::ButtonSize::Large);
    view.lockedText = &kit::AddLabel(root, "LockedReason", kit::Style::Heading);
    // Has the same bottom and height as the Play button, since UpdateLockedState shows one or the
    // other. It can be as wide as the difficulties, which gives the sentence more room.
    view.lockedText->Transform().Place(Anchor::Bottom, {0, PlayBottom},
                                       {DifficultySelectorSize.x, kit::ButtonSize::Large.y});
}

MilestoneRewardChestUI& AddMilestoneChest(SceneObject& root) {
    // Created without a picture: MilestoneRewardChestUI::Refresh picks one of the two chest
    // sprites set below.
    const kit::IconButton parts = kit::AddIconButton(root, "MilestonesButton", {}, kit::Tone::Violet, ShortcutSize);
    parts.root.Place(Anchor::TopLeft, {Margin, -ShortcutTop}, Vec2(ShortcutSize));

    auto& view = parts.root.Add<MilestoneRewardChestUI>();
    view.button = &parts.button;
    view.chestImage = &parts.icon;
    parts.icon.Transform().SetSize(Vec2(ChestSize));
    view.closedChest = "chests/gold";
    view.openChest = "chests/gold_open";
    view.text = &kit::AddLabel(parts.root, "Objective", kit::Style::Small.Sized(kit::SmallestText));
    view.text->style.wrap = true;
    // A short text stays close under the button instead of floating in the middle of its box.
    view.text->style.verticalAlignment = VerticalTextAlignment::Top;
    // The box hangs outside the button, from 2 to 62 units below its lower edge.
    view.text->Transform().Place(Anchor::Bottom, {0, -ShortcutNoteSize.y - 2}, ShortcutNoteSize);
    view.notification = &AddNotification(parts.root);
    return view;
}

DailyQuestButtonController& AddQuestButton(SceneObject& root) {
    const kit::IconButton parts = kit::AddIconButton(root, "QuestsButton", "nav/quests", kit::Tone::Blue, ShortcutSize);
    parts.root.Place(Anchor::TopRight, {-Margin, -ShortcutTop}, Vec2(ShortcutSize));
    const kit::Meter points = kit::AddBar(parts.root, "Points", kit::Tone::Gold, {ShortcutSize, 20});
    // The bar hangs from 4 to 24 units below the button, and the timer under it from 26 to 60, so
    // the two do not touch.
    points.root.Place(Anchor::Bottom, {0, -24}, points.root.Size());

    auto& view = parts.root.Add<DailyQuestButtonController>();
    view.button = &parts.button;
    view.progressImage = &points.fill;
    view.timerText = &kit::AddLabel(parts.root, "Timer", kit::Style::Timer.Sized(kit::SmallestText));
    view.timerText->Transform().Place(Anchor::Bottom, {0, -ShortcutNoteSize.y}, {ShortcutNoteSize.x, 34});
    return view;
}

Button& AddSettingsButton(SceneObject& root) {
    const kit::IconButton parts =
        kit::AddIconButton(root, "SettingsButton", "icons/settings", kit::Tone::Plain, SeasonBannerSize.y);
    // Centres the smaller button above the chest's shortcut: (104 - 76) / 2 = 14, so both have
    // their middle 84 units from the left edge.
    const float indent = (ShortcutSize - SeasonBannerSize.y) / 2;
    parts.root.Place(Anchor::TopLeft, {Margin + indent, -TopRow}, parts.root.Size());
    return parts.button;
}

}  // namespace

HomeController& AddHomeScreen(SceneObject& tabArea, MenuNavigatorController& navigator) {
    SceneObject& root = AddElement(tabArea, "Home").Fill();
    // The controller has to exist before the helpers run, as they add their elements to its
    // object.
    auto& view = root.Add<HomeController>();
    AddTower(view);
    AddTitle(view);
    AddPlayControls(view);

    view.settingsButton = &AddSettingsButton(root);
    view.milestoneRewardChestUi = &AddMilestoneChest(root);
    view.dailyQuestButtonController = &AddQuestButton(root);
    // Needs the quest button from the line above, because the badge is attached to that button's
    // object.
    navigator.dailyQuestButtonNotification = &AddNotification(view.dailyQuestButtonController->Object());
    view.seasonButtonController =
        &AddSeasonButton(AddElement(root, "SeasonSlot").Place(Anchor::Top, {0, -TopRow}, SeasonBannerSize));
    navigator.seasonButtonNotification = &AddNotification(view.seasonButtonController->Object());
    return view;
}

}  // namespace quenvald
