/*
 * Builds the season track's screen and hands its parts to the controller. AddSeasonTrackScreen
 * stacks the header, the pass strip, the held-pass panel and the track in a column, then puts the
 * skip button and the overlays on the root beside that column. No tier is built along the way:
 * AddTrack only stores BuildRow as the template from which rows are made. The currencies and the
 * product in the season's config are dereferenced while building, so they must be set by then.
 */
#include "framework/sound/feedback.h"
#include "framework/views/global_view_layouts.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/kit/kit.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/season_data.h"
#include "progression/catalog/store_data.h"
#include "screens/events/event_look.h"
#include "screens/premium_pass/premium_pass_layouts.h"
#include "screens/season/season_layouts.h"
#include "screens/season/season_reward_layout.h"
#include "screens/season/season_skip_controller.h"
#include "screens/season/season_track_controller.h"
#include "screens/tooltips/tooltip_layouts.h"

namespace quenvald {
namespace {

constexpr float Width = 688;
constexpr float HeaderHeight = 148;
constexpr float PassPanelHeight = 76;
constexpr float CaptionsHeight = 60;

constexpr Vec2 RowSize{656, 176};
// With TrackOffset a cell spans 106 to 310 from the line. That keeps it clear of the node, which
// reaches 36, and of the skip button, which reaches 80, and inside the row's half width of 328.
constexpr Vec2 CellSize{204, 140};
// From the line to the middle of each track.
constexpr float TrackOffset = 208;
constexpr float LineWidth = 14;
constexpr Vec2 NodeSize{72, 64};
constexpr Vec2 SkipSize{160, 88};

SeasonRewardController& AddCell(SceneObject& row, std::string name, SeasonTrackType track, float x) {
    return BuildSeasonReward(AddElement(row, std::move(name)).SetAnchoredPosition({x, 0}), track, CellSize);
}

void BuildRow(SceneObject& root) {
    root.Add<RectTransform>().SetSize(RowSize);
    auto& row = root.Add<SeasonTrackItemController>();
    // The dark rail is 10 wider than the line, which leaves a rim of 5 on each side. Both are
    // slightly taller than the row, 177 and 179 against 176, so that stacked rows show no seam.
    AddElement(root, "Rail").SetSize({LineWidth + 10, RowSize.y + 1}).Add<Image>(kit::Palette::Ink);
    row.progressLine = &AddElement(root, "Line").SetSize({LineWidth, RowSize.y + 3}).Add<Image>(White);
    RectTransform& node = AddElement(root, "Node").SetSize(NodeSize);
    row.tierBacker = &node.Add<Image>(Sprite(TrackNodeSprite));
    row.tierIndicator = &kit::AddLabel(node, "Number", kit::Style::Body.Sized(32));
    row.tierIndicator->Transform().Fill();
    row.reachedColor = kit::Palette::Gold;
    row.unreachedColor = UnreachedColor;

    row.freeReward = &AddCell(root, "Free", SeasonTrackType::Free, -TrackOffset);
    row.premiumReward = &AddCell(root, "Premium", SeasonTrackType::Premium, TrackOffset);
    // Centred on the row's top edge, halfway to the next tier's node. The button reaches 44 down
    // from there and the node 32 up from the row's middle, so 12 of the 88 between them stay free.
    row.skipSlot = &AddElement(root, "SkipSlot").PlaceCentre(Anchor::Top, {0, 0}, SkipSize).Object();
}

void AddHeader(SceneObject& column, SeasonTrackController& view, const SeasonConfigData& config) {
    RectTransform& header = kit::AddPanel(column, "Standing", {Width, HeaderHeight});
    view.seasonNumberText = &kit::AddLabel(header, "SeasonNumber", kit::Style::Heading.Left());
    // This text and the timer take 320 and 300, and the margins 28 each: 676 of the panel's 688,
    // so neither can grow without meeting the other.
    view.seasonNumberText->Transform().Place(Anchor::TopLeft, {28, -14}, {320, 52});
    view.timeText = &kit::AddLabel(header, "SeasonTimer", kit::Style::Timer.Right());
    view.timeText->Transform().Place(Anchor::TopRight, {-28, -16}, {300, 52});

    const kit::Meter bar = kit::AddBar(header, "TierBar", kit::Tone::Gold, {560, 44});
    bar.root.Place(Anchor::Bottom, {0, 28}, bar.root.Size());
    view.progressBarImage = &bar.fill;
    bar.fill.fillAmount = 0;
    view.progressText = &bar.label;
    // Must be in place before the controller first reads the label: with 7 points of 20 it gives
    // 7/20.
    bar.label.SetText("{0}/{1}");
    kit::AddIcon(bar.root, "Points", 72, config.progressionCurrencyType->icon)
        .Transform()
        .PlaceCentre(Anchor::Left, {-10, 0}, Vec2(72));
    RectTransform& node = AddElement(bar.root, "NextTier").PlaceCentre(Anchor::Right, {4, 0}, NodeSize);
    node.Add<Image>(Sprite(TrackNodeSprite), UnreachedColor);
    view.nextLevelText = &kit::AddLabel(node, "Number", kit::Style::Body.Sized(32));
    view.nextLevelText->Transform().Fill();
}

void AddHeldPass(SceneObject& column, SeasonTrackController& view, const SeasonConfigData& config) {
    RectTransform& panel = kit::AddCard(column, "PassHeld", kit::Tone::Violet, {Width, PassPanelHeight});
    // Starts inactive, so that nothing claims a held pass before the controller has checked.
    kit::AsRow(panel, kit::Gap::Medium, {.left = 20, .right = 28, .bottom = 8}).Object().SetActive(false);
    kit::AddIcon(panel, "Pass", 56, config.product->icon);
    kit::AddLabel(panel, "Caption", kit::Style::Body.Left(), "UI_Season_Pass_Active");
    kit::AddIcon(panel, "Clock", 36, "icons/clock");
    view.premiumPassTimerText = &kit::AddSnugLabel(panel, "PassTimer", kit::Style::Timer);
    view.premiumPanel = &panel.Object();
}

RectTransform& AddTrackCaption(SceneObject& well, std::string name, const std::string& key, Color color, float x) {
    RectTransform& caption = kit::AddRow(well, std::move(name), kit::Gap::Small);
    // The same offset as the cells, so each caption stands over its own track.
    caption.PlaceCentre(Anchor::Top, {x, -CaptionsHeight / 2 - 2}, {CellSize.x, CaptionsHeight});
    kit::AddSnugLabel(caption, "Label", kit::Style::Body.Tinted(color), key);
    return caption;
}

void AddTrack(SceneObject& column, SeasonTrackController& view) {
    RectTransform& well = kit::AddWell(column, "Track", {Width, 0});
    auto& room = well.Add<LayoutElement>();
    // Asks for no height and takes what the column has left over, so a long list scrolls instead
    // of stretching the screen.
    room.preferredHeight = 0;
    room.flexible.y = 1;

    view.contentScroll = &kit::AddList(well, "TierList", Axis::Vertical, 0);
    view.contentScroll->Transform().Fill({.top = CaptionsHeight, .bottom = 5});
    view.container = &view.contentScroll->Content().Object();
    view.trackItemTemplate = {"Tier", BuildRow};

    // Covers the seam between captions and list: it runs from 58 to 62 down, and the list starts
    // at 60. It is added after the list so that rows scrolling up pass beneath it.
    AddElement(well, "Edge")
        .DockTop(4, {.left = 4, .top = CaptionsHeight - 2, .right = 4})
        .Add<Image>(kit::Palette::Ink);
    AddTrackCaption(well, "FreeCaption", "UI_Season_Free", kit::Palette::Sky, -TrackOffset);
    RectTransform& premium =
        AddTrackCaption(well, "PremiumCaption", "UI_Season_Premium", kit::Palette::Gold, TrackOffset);
    view.premiumHeader = &kit::AddIcon(premium, "Held", 34, "icons/check").Object();
    view.premiumHeader->SetActive(false);
}

// Hidden until the track has a row to put it on.
SeasonSkipController& AddSkipButton(SceneObject& root, const SeasonConfigData& config) {
    const kit::TextButton parts = kit::AddButton(root, "SkipTier", "UI_Season_Skip", kit::Tone::Green, SkipSize);
    parts.root.Object().SetActive(false);
    parts.label.style.size = kit::Style::Small.size;
    // The caption's 32 at the top and the price's 40 at the bottom fit in the button's height of
    // 88.
    parts.label.Transform().DockTop(32);

    auto& skip = parts.root.Add<SeasonSkipController>();
    skip.skipButton = &parts.button;
    skip.skipCostText = &kit::AddLabel(parts.content, "Price", kit::Style::Body.Sized(28));
    skip.skipCostText->Transform().DockBottom(40);
    // The currency's id is filled in now, and {0} is left for the price.
    skip.skipCostText->SetText("<sprite name=" + config.skipCurrencyType->id + ">{0}");
    BindFeedback(skip.onSkipped, "ui/level_up", HapticPattern::Success);
    BindFeedback(skip.onLapsed, "ui/denied");
    return skip;
}

}  // namespace

SeasonTrackController& AddSeasonTrackScreen(SceneObject& tabArea, SceneObject& popUps, const DatabaseConfig& catalog) {
    const SeasonConfigData& config = catalog.seasonConfigData;
    SceneObject& root = AddElement(tabArea, "SeasonTrack").Fill();
    auto& view = root.Add<SeasonTrackController>();

    RectTransform& column = AddElement(root, "Column").Fill(Insets::All(kit::Gap::Medium));
    column.Add<ColumnLayout>(kit::Gap::Small);
    AddHeader(column, view, config);
    view.premiumPassController = &AddPremiumPassStrip(column, "TrackPass");
    AddHeldPass(column, view, config);
    AddTrack(column, view);
    view.skipController = &AddSkipButton(root, config);

    // These follow the column so that they lie over it. The benefits pop-up goes under popUps
    // instead, outside the tab's area.
    view.bundleTooltip = &AddBundleTooltip(root);
    view.seasonCooldownController = &AddSeasonCooldownCover(root);
    view.connectionErrorController = &AddConnectionError(root);
    view.lockedOverlayController = &AddLockedOverlay(root);
    view.premiumPassBenefitsController = &AddPremiumPassBenefitsPopUp(popUps);
    return view;
}

}  // namespace quenvald
