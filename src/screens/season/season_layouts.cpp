/*
 * Builds the season button and the end-of-season pop-up from kit parts, and gives each controller
 * pointers to the objects it will fill. The pop-up's body is a column, so its parts stand in the
 * order in which they are added. Reward cells are not made here: the controller gets two templates
 * and a grid, and creates cells whenever it has rewards to show.
 */
#include "screens/season/season_layouts.h"

#include "framework/sound/feedback.h"
#include "platform/effects/ui_particles.h"
#include "platform/kit/kit.h"
#include "screens/events/event_look.h"
#include "screens/season/season_button_controller.h"
#include "screens/season/season_complete_controller.h"
#include "screens/season/season_reward_layout.h"

namespace quenvald {
namespace {

constexpr float BannerTextLeft = 80;
constexpr float BannerMargin = 22;

// Four cells of 120 take 480 of the list's width of 540, which leaves 60 for the gaps and the
// sides.
constexpr Vec2 TrophySize{520, 170};
constexpr Vec2 GrantedCellSize{120, 120};
constexpr int Columns = 4;
// Shows a part of the third row, so that a long list is seen to go on.
constexpr Vec2 RewardListSize{540, 324};
constexpr Insets WellRim = Insets::Symmetric(0, 5);

void AddTrophy(SceneObject& body) {
    RectTransform& stage = AddElement(body, "Trophy").SetSize(TrophySize);
    kit::AddRays(stage, "Rays", 280);
    kit::AddIcon(stage, "Icon", kit::IconSize::Large, "nav/season");
    AddElement(stage, "Confetti")
        .Add<UiParticles>(ParticleSettings{
            .sprite = "fx/confetti",
            .playOnEnable = true,
            .burst = 48,
            .lifetime = {1, 1.6f},
            .spread = 150,
            .speed = {300, 700},
            .gravity = 900,
            .drag = 1,
            .size = {14, 24},
            .spin = {-400, 400},
            .colors = {kit::Palette::Gold, kit::Palette::Sky, kit::Palette::Green, kit::Palette::Red},
        });
}

// The cells are only looked at, and a drag that starts on one moves the list.
Template CellTemplate(std::string name, SeasonTrackType track) {
    // The track is captured by value, so the builder does not depend on this function's parameter
    // after it has returned.
    return {std::move(name), [track](SceneObject& root) {
                BuildSeasonReward(root, track, GrantedCellSize);
                root.Add<CanvasGroup>().blocksTaps = false;
            }};
}

void AddRewards(SceneObject& body, SeasonCompleteController& view) {
    RectTransform& group = kit::AddColumn(body, "Rewards", kit::Gap::Small);
    kit::AddLabel(group, "Caption", kit::Style::Body.Sized(28), "UI_Season_Complete_Rewards");
    RectTransform& well = kit::AddWell(group, "Well", RewardListSize);
    ScrollView& list = kit::AddList(well, "RewardList");
    list.Transform().Fill(WellRim);
    // The well shrinks to fit a short list. The layout is forced first because the height read
    // next must count the cells just added. With a rim of 10 in total, content 200 high gives a
    // well of 210, while content 400 high would need 410 and is held at 324, where the list
    // scrolls.
    view.onShow.Subscribe(list, [&well, &list] {
        LayOutNow(list.Content());
        well.SetHeight(std::min(list.Content().Height() + WellRim.Total().y, RewardListSize.y));
    });
    // The controller removes all children of its container before refilling it, so the container
    // is a grid of its own that holds nothing but cells.
    view.container = &kit::AddGrid(list.Content(), "Cells", GrantedCellSize, Columns, kit::Gap::Small).Object();
    view.container->Get<GridLayout>().alignShortRow = true;
    // The group takes in the caption and the well, so both go when there are no rewards. The
    // paragraph added below is its sibling in the body and can be shown in its place.
    view.rewardsGroup = &group.Object();
    view.freeSeasonRewardControllerTemplate = CellTemplate("FreeReward", SeasonTrackType::Free);
    view.premiumSeasonRewardControllerTemplate = CellTemplate("PremiumReward", SeasonTrackType::Premium);
    view.noRewardsGroup = &kit::AddParagraph(body, "Nothing", kit::Style::Body, "UI_Season_Complete_Nothing").Object();
}

}  // namespace

SeasonButtonController& AddSeasonButton(RectTransform& slot) {
    const kit::ButtonParts parts = kit::AddBareButton(slot, "SeasonButton", slot.Size(), "ui/panel");
    auto& view = parts.root.Add<SeasonButtonController>();
    view.button = &parts.button;

    RectTransform& node = AddElement(parts.content, "Level").Place(Anchor::Left, {12, 1}, {60, 54});
    node.Add<Image>(Sprite(TrackNodeSprite), kit::Palette::Gold);
    view.levelText = &kit::AddLabel(node, "Number", kit::Style::Body.Sized(28));
    view.levelText->Transform().Fill();

    kit::AddLabel(parts.content, "Caption", kit::Style::Small.Left(), "UI_Season_Name")
        .Transform()
        .Place(Anchor::TopLeft, {BannerTextLeft + 2, -6}, {160, 34});
    view.timerText = &kit::AddLabel(parts.content, "Timer", kit::Style::Timer.Sized(24).Right());
    view.timerText->Transform().Place(Anchor::TopRight, {-BannerMargin - 8, -6}, {150, 34});
    // The bar takes what the level badge and the right margin leave. In a slot 400 wide it is 400
    // - 80 - 22 = 298 wide, and placed 80 from the left it ends 22 short of the right edge.
    const Vec2 barSize{slot.Width() - BannerTextLeft - BannerMargin, 22};
    const kit::Meter bar = kit::AddBar(parts.content, "Points", kit::Tone::Gold, barSize);
    bar.root.Place(Anchor::BottomLeft, {BannerTextLeft, 13}, barSize);
    view.progressImage = &bar.fill;
    return view;
}

SeasonCompleteController& AddSeasonCompletePopUp(SceneObject& canvas) {
    const kit::PopUp popUp = kit::AddPopUp(canvas, "SeasonComplete", "UI_Season_Complete_Title");
    // With the kit's close button off, the player leaves through the Continue button, whose
    // handler raises OnClaim before it hides the pop-up.
    popUp.close.Object().SetActive(false);
    popUp.body.Object().Get<ColumnLayout>().spacing = kit::Gap::Medium;
    auto& view = popUp.root.Add<SeasonCompleteController>();
    AddTrophy(popUp.body);
    view.seasonNumberText = &kit::AddLabel(popUp.body, "SeasonNumber", kit::Style::Heading.Sized(46));
    AddRewards(popUp.body, view);

    RectTransform& cooldown = kit::AddRow(popUp.body, "NextSeason", kit::Gap::Small);
    kit::AddIcon(cooldown, "Clock", 36, "icons/clock");
    kit::AddSnugLabel(cooldown, "Caption", kit::Style::Note.Sized(26), "UI_Season_Complete_Next");
    view.seasonCooldownTimerText = &kit::AddSnugLabel(cooldown, "Timer", kit::Style::Timer);
    // The whole row is the group, so the clock and the caption disappear together with the timer
    // when no cooldown is running.
    view.seasonCooldownGroup = &cooldown.Object();

    // OnInitialized subscribes to this button, so the pointer has to be set before the view is
    // initialized.
    view.claimButton = &kit::AddButton(popUp.body, "Continue", "UI_Season_Complete_Continue", kit::Tone::Gold).button;
    BindFeedback(view.onShow, "ui/unlock", HapticPattern::Success);
    return view;
}

}  // namespace quenvald
