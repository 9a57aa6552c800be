/*
 * Builds the panels shown before a campaign stage and before an endless floor. Each is a hidden,
 * dimmed root with a centred column, a ribbon for the title and one button over everything. The
 * stage panel also gets a tower: AddTower stacks its pictures, AddMarkers hangs sliders on its
 * walls, and TowerProgressView moves light and markers by shares of the chapter's stages. Storeys
 * are only described here, by a template, as their number is not known until the chapter is.
 */
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/sound/feedback.h"
#include "framework/widgets/generic_tweens.h"
#include "platform/kit/kit.h"
#include "run/loot/acquired_loot_controller.h"
#include "run/loot/loot_layouts.h"
#include "run/screens/ground_clearance.h"
#include "run/screens/screen_layouts.h"
#include "run/screens/stage_start/new_floor_controller.h"
#include "run/screens/stage_start/new_stage_controller.h"
#include "run/screens/stage_start/tower_progress_view.h"
#include "run/screens/view_root.h"

namespace quenvald {
namespace {

constexpr Vec2 TowerSize{640, 660};
// The natural sizes of the tower's pictures.
constexpr Vec2 ShaftSize{190, 430};
constexpr Vec2 RoofSize{260, 170};
constexpr Vec2 IslandSize{420, 110};
constexpr float ShaftBottom = 76;
constexpr Color Unlit = Color::Rgb(0x7062a8);

constexpr float HeroSize = 96;
constexpr float FlagSize = 72;
constexpr float TileSize = 78;

// Fills one storey. The line is 4 thick and raised by 2, so it straddles the edge between this
// storey and the next one up.
void BuildStageLine(SceneObject& root) {
    root.Add<RectTransform>();
    auto& line = AddElement(root, "Line").DockTop(4).Add<Image>(kit::Palette::Ink.WithAlpha(0.5f));
    line.Transform().SetAnchoredPosition({0, 2});
}

struct Marker {
    Slider& slider;
    // A point on the tower's wall.
    RectTransform& handle;
};

// Only shows a height; taps pass through it.
Marker AddMarker(SceneObject& shaft, std::string name, Vec2 wall) {
    // Both anchors share the wall's x, so the slider is a strip without width along the shaft's
    // full height, and a value of 0.5 puts the handle 215 up the 430.
    auto& slider = AddElement(shaft, std::move(name)).Stretch({wall.x, 0}, {wall.x, 1}).Add<Slider>(Axis::Vertical);
    RectTransform& handle = AddElement(slider.Object(), "Handle").SetSize(Vec2(0));
    slider.SetHandle(handle);
    slider.SetComponentEnabled(false);
    return {slider, handle};
}

void AddMarkers(TowerProgressView& tower, SceneObject& shaft) {
    const Marker flag = AddMarker(shaft, "BestFlag", Anchor::Right);
    // The member is a reference, so this is the address of the component, which outlives the local
    // Marker.
    tower.bestProgressSlider = &flag.slider;
    kit::AddIcon(flag.handle, "Flag", FlagSize, "run/flag").Transform().SetAnchoredPosition({50, 26});

    const Marker best = AddMarker(shaft, "BestCaption", Anchor::Right);
    tower.textProgressSlider = &best.slider;
    tower.bestText = &kit::AddLabel(best.handle, "Best", kit::Style::Heading.Sized(32).Left());
    tower.bestText->Transform().Place(Anchor::Left, {92, 30}, {136, 48});

    const Marker climber = AddMarker(shaft, "Climber", Anchor::Left);
    tower.playerProgressSlider = &climber.slider;
    kit::AddIcon(climber.handle, "Arrow", 44, "icons/arrow_right").Transform().SetAnchoredPosition({-20, 10});
    tower.heroImage = &kit::AddIcon(climber.handle, "Hero", HeroSize, "nav/hero");
    auto& cheer = tower.heroImage->Transform().SetAnchoredPosition({-86, 22}).Add<GenericTweens>();
    cheer.intensity = 0.3f;
    cheer.duration = 0.35f;
    // Raised at the end of a climb, so a chapter's start at stage 0 brings no cheer.
    tower.OnAnimFinished.Subscribe(cheer, &GenericTweens::TweenPunchScale);
}

TowerProgressView& AddTower(SceneObject& column) {
    RectTransform& root = AddElement(column, "Tower").SetSize(TowerSize);
    auto& tower = root.Add<TowerProgressView>();
    AddElement(root, "Glow").SetSize({760, 860}).Add<Image>(Sprite("ui/glow"), Color::Rgb(0x8f7be0, 0.55f));
    AddElement(root, "Island").Place(Anchor::Bottom, {0, 0}, IslandSize).Add<Image>(Sprite("run/tower_island"));

    RectTransform& shaft = AddElement(root, "Shaft").Place(Anchor::Bottom, {0, ShaftBottom}, ShaftSize);
    shaft.Add<Image>(Sprite("run/tower_shaft"), Unlit);
    // The same picture, untinted, over the tinted one: filling it from below to the climber's
    // share lights the tower.
    tower.towerBackgroundFill = &AddElement(shaft, "Lit").Fill().Add<Image>(Sprite("run/tower_shaft"));
    tower.towerBackgroundFill->fillMethod = FillMethod::FromBottom;

    RectTransform& storeys = AddElement(shaft, "Storeys").Fill(Insets::Symmetric(6, 0));
    auto& stack = storeys.Add<ColumnLayout>();
    // Equal storeys keep the lines in step with the fill: with 5 stages each is 86 high, and a
    // share of 2/5 lights 172, up to the top of the second.
    stack.shareEqually = stack.stretchAcross = true;
    tower.stageLinesParent = &storeys.Object();
    tower.stageLineTemplate = {"Storey", BuildStageLine};

    // Raised by 162 of its 170, so its lower edge covers the top 8 of the shaft.
    AddElement(shaft, "Roof").Place(Anchor::Top, {0, RoofSize.y - 8}, RoofSize).Add<Image>(Sprite("run/tower_roof"));
    AddMarkers(tower, shaft);
    tower.stagesToGoText = &kit::AddLabel(column, "StagesToGo", kit::Style::Body.Sized(34));
    BindFeedback(tower.OnAnimFinished, "ui/meter_step", HapticPattern::LightImpact);
    return tower;
}

}  // namespace

NewStageController& BuildStagePanel(SceneObject& canvas, const HeroStats& heroStats, const Database& database) {
    SceneObject& root = AddDimmedViewRoot(canvas, "StagePanel");
    RectTransform& column = AddCentreColumn(root, 12);

    auto& view = root.Add<NewStageController>();
    view.titleText = &kit::AddRibbon(column, "Ribbon", {}, 520).title;
    view.towerProgress = &AddTower(column);
    // The ribbon is outside the tower, but Climb punches the title when it ends.
    view.towerProgress->titleText = view.titleText;
    view.acquiredLootController = &AddAcquiredLoot(column, heroStats, database, TileSize);
    view.continueButton = &AddTapToContinue(root, column, "StartStage");
    BindFeedback(view.onShown, "ui/whoosh");

    // The column reaches down to the ground, and its hint reads badly on the grass.
    auto& clearance = root.Add<GroundClearance>();
    clearance.column = &column;
    // Depends on the name that AddTapToContinue gives the hint, and on that call having been made.
    clearance.last = &column.Object().FindDescendant("TapHint")->Get<RectTransform>();
    return view;
}

NewFloorController& BuildFloorPanel(SceneObject& canvas) {
    SceneObject& root = AddDimmedViewRoot(canvas, "FloorPanel");
    RectTransform& column = AddCentreColumn(root, 32, 560).SetAnchoredPosition({0, 110});
    AddEmblem(column, "nav/adventure", kit::Palette::Gold, kit::IconSize::Huge);

    auto& view = root.Add<NewFloorController>();
    view.titleText = &kit::AddRibbon(column, "Ribbon", {}, 520).title;
    // Replaces the default with the translated text; OnShow formats the floor's number into it.
    view.floorLabel = FindComponent<LocalizationManager>()->GetTranslation(TextIDs::AdventureLevel);

    RectTransform& tip = kit::AsRow(kit::FillWidth(kit::AddWell(column, "Tip", {0, 140})));
    kit::AddIcon(tip, "Ball", kit::IconSize::Tile, "enemies/ability_ball/body");
    kit::AddParagraph(tip, "Text", kit::Style::Body.Sized(28).Left(), "UI_Run_Floor_Hint");

    view.continueButton = &AddTapToContinue(root, column, "StartFloor");
    BindFeedback(view.onShow, "ui/whoosh");
    return view;
}

}  // namespace quenvald
