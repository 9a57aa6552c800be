/*
 * Builds the views along the top of the screen and wires them to the objects that drive them. Each
 * builder adds a view root with a safe area, places its widgets there, and hands their addresses
 * to a controller on the root. The loot counter is the exception: it goes under the coin counter's
 * object and so shares its visibility. Signals from the spawner and the loot counter start the
 * punches directly, without passing through the view controllers.
 */
#include "framework/sound/feedback.h"
#include "framework/widgets/generic_tweens.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"
#include "progression/catalog/currency_data.h"
#include "run/hud/hud_layouts.h"
#include "run/hud/loot_counter.h"
#include "run/hud/pause_button_controller.h"
#include "run/hud/soft_currency_controller.h"
#include "run/hud/stage_info_controller.h"
#include "run/screens/view_root.h"
#include "run/spawning/spawner.h"

namespace quenvald {
namespace {

constexpr float Margin = 18;
constexpr Vec2 BannerSize{320, 104};
constexpr Vec2 MeterSize{270, 36};
constexpr float BadgeSize = 56;
// How far the meter's badges reach below the banner.
constexpr float BadgeOverhang = 2;
constexpr float CoinsWidth = 176;
constexpr float LootWidth = 128;
// Below the coin counter: how deep its middle lies.
constexpr float LootDepth = 134;
constexpr float FlyerSize = 88;
// The bar reaches as deep as its lowest piece: the loot counter's icon, which stands out of its capsule.
static_assert(Margin + BannerSize.y + BadgeOverhang <= TopBarDepth);
// 134 plus half an icon must make exactly 166, so the icon is 64 high. Whoever moves the counter
// or resizes its icon has to change TopBarDepth with it.
static_assert(LootDepth + kit::IconSize::Medium / 2 == TopBarDepth);

// Returns the label, not the badge. Callers that want the whole badge, picture included, go
// through the label's parent, so the label must stay its direct child.
Label& AddNumberBadge(SceneObject& meter, std::string name, Vec2 end, Sprite picture) {
    RectTransform& badge = AddElement(meter, std::move(name)).PlaceCentre(end, {0, 0}, Vec2(BadgeSize));
    badge.Add<Image>(picture);
    Label& number = kit::AddLabel(badge, "Number", kit::Style::Body.Sized(28));
    number.Transform().Fill();
    return number;
}

}  // namespace

PauseButtonController& BuildPauseButton(SceneObject& hud, PauseMenuController& menu) {
    SceneObject& root = AddViewRoot(hud, "PauseButton");
    const kit::IconButton button = kit::AddIconButton(AddSafeArea(root), "Pause", "icons/pause");
    button.root.Place(Anchor::TopLeft, {Margin, -Margin}, button.root.Size());

    auto& view = root.Add<PauseButtonController>();
    view.pauseButton = &button.button;
    view.pauseMenuController = &menu;
    return view;
}

StageInfoController& BuildStageBanner(SceneObject& hud, Spawner& spawner, GameMode mode) {
    SceneObject& root = AddViewRoot(hud, "StageBanner");
    RectTransform& banner = AddElement(AddSafeArea(root), "Banner");
    // Upwards is positive, so the centre lies at -18 - 52 = -70, which leaves the margin of 18
    // above the banner.
    banner.PlaceCentre(Anchor::Top, {0, -Margin - BannerSize.y / 2}, BannerSize).Add<kit::PopIn>();

    auto& view = root.Add<StageInfoController>();
    view.spawner = &spawner;
    view.stageTitleText = &kit::AddLabel(banner, "StageTitle", kit::Style::Title.Sized(42));
    view.stageTitleText->Transform().DockTop(56);

    const kit::Meter meter = kit::AddBar(banner, "StageMeter", kit::Tone::Gold, MeterSize);
    // The meter's centre lies 28 - 2 = 26 above the banner's lower edge. A badge reaches 28 down
    // from there, and so hangs out by 2.
    meter.root.PlaceCentre(Anchor::Bottom, {0, BadgeSize / 2 - BadgeOverhang}, MeterSize);
    meter.fill.Transform().Fill({.left = 12, .top = 5, .right = 12, .bottom = 5});
    view.progressMeter = &meter.fill;
    view.currentStageNumberText = &AddNumberBadge(meter.root, "Current", Anchor::Left, "run/badge_gold");
    // Built in the endless mode too, though hidden there, because the controller's SetInfo writes
    // to this label without a check.
    view.nextStageNumberText = &AddNumberBadge(meter.root, "Next", Anchor::Right, "run/badge_dark");
    if (mode == GameMode::ENDLESS) {
        // The number on the right is the floor's last wave there, and is written as such.
        view.nextStageNumberText->Object().Parent()->SetActive(false);
        // Setting this label is also what makes SetInfo write the number of waves, with a slash
        // before it: 10 waves read "/10".
        view.maxWaveText = &AddNumberBadge(meter.root, "LastWave", Anchor::Right, "run/badge_dark");
    }

    auto& punch = meter.root.Add<GenericTweens>();
    punch.intensity = 0.06f;
    spawner.OnProgress.Subscribe(punch, &GenericTweens::TweenPunchScale);

    // The goal beckons once the last enemy is in.
    const Label* goal = view.maxWaveText ? view.maxWaveText : view.nextStageNumberText;
    // Sits on the badge, so that picture and number swell together.
    auto& beckon = goal->Object().Parent()->Add<GenericTweens>();
    // The intensity is the part beyond full size: 1.35 - 1 = 0.35.
    beckon.intensity = StageGoalPunch - 1;
    spawner.onLastSpawn.Subscribe(beckon, &GenericTweens::TweenPunchScale);
    return view;
}

SoftCurrencyController& BuildCoinCounter(SceneObject& hud, const CurrencyTypeData& coins) {
    SceneObject& root = AddViewRoot(hud, "CoinCounter");
    const kit::Pill pill = kit::AddPill(AddSafeArea(root), "RunCoins", coins.icon, CoinsWidth);
    pill.root.Place(Anchor::TopRight, {-12, -36}, pill.root.Size());
    // The label is otherwise written only when a reward is reported, so it needs a number to begin
    // with.
    pill.label.SetNumber(0);

    auto& view = root.Add<SoftCurrencyController>();
    view.currencyText = &pill.label;
    return view;
}

void AddLootCounter(SoftCurrencyController& coinCounter, RewardController& rewards, const HeroStats& heroStats) {
    SceneObject& area = AddSafeArea(coinCounter.Object());
    const kit::Pill pill = kit::AddPill(area, "RunLoot", "chests/common", LootWidth);
    // The centre lies 12 + 64 = 76 in from the right, which puts the capsule's right edge 12 from
    // the side, in line with the coin counter's.
    pill.root.PlaceCentre(Anchor::TopRight, {-12 - LootWidth / 2, -LootDepth}, pill.root.Size()).Add<kit::PopIn>();
    // It comes up with the first find, in the middle of a fight.
    App().graphics->atlas.Prewarm(pill.icon.sprite, pill.icon.Transform().Size());

    // Sits on the area and not on the capsule, which it switches off while nothing has been found.
    auto& counter = area.Add<LootCounter>();
    counter.rewardController = &rewards;
    counter.heroStats = &heroStats;
    counter.counter = &pill.root.Object();
    counter.countText = &pill.label;
    counter.target = &pill.icon.Object();
    // A layer that holds nothing but flyers, since the counter removes all its children whenever
    // it is enabled.
    counter.flyers = &AddElement(area, "Flyers").Fill().Object();
    // Collect sets the sprite on the root's Image, so the template must put one there. Keeping the
    // aspect lets drops of any shape fit the same square.
    counter.flyerTemplate = {"FlyingLoot", [](SceneObject& root) {
                                 root.Add<RectTransform>().SetSize(Vec2(FlyerSize)).Add<Image>().keepAspect = true;
                             }};
    counter.onLanded.Subscribe(pill.root.Add<GenericTweens>(), &GenericTweens::TweenPunchScale);
    BindFeedback(counter.onLanded, "ui/gem_collect");
}

}  // namespace quenvald
