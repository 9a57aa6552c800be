/*
 * Builds the adventure screen in code and fills in the pointers that its controllers work with.
 * AddMap gives the map two floor templates, mirrored left and right, which the map controller
 * instantiates later for the floors it is handed. The distances here and the fields set on the map
 * must agree, because the stairs are drawn to span exactly the spacing by which the controller
 * stacks and sinks the floors. The returned controller still needs its Construct.
 */
#include "screens/adventure/adventure_layout.h"

#include "framework/sound/feedback.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"
#include "platform/ui/ui_tweens.h"
#include "progression/catalog/database_config.h"
#include "progression/views/price_layouts.h"
#include "run/hero/hero_model.h"
#include "run/hero/hero_visual_controller.h"
#include "screens/adventure/adventure_map_controller.h"

namespace quenvald {

namespace {

constexpr float PlayBottom = 28;
constexpr float FirstFloorHeight = 290;
// The lowest lawn lies 290 above the bottom edge, and the seventh floor's at 290 + 6 * 186 = 1406.
constexpr float FloorSpacing = 186;
// Enough to lead out of the tallest screen.
constexpr int FloorCount = 7;
constexpr float HeroHeight = 140;

// A floor's parts are placed from the middle of the screen at the height of its lawn, and are given here for an island
// on the right.
constexpr Vec2 IslandPlace{200, 0};
constexpr Vec2 IslandSize{320, 280};
constexpr Vec2 HeroPlace{132, -2};
constexpr Vec2 MarkSize{150, 64};
constexpr Vec2 RewardPlace{256, 56};
constexpr float RewardSize = 84;
constexpr Vec2 SignPlace{200, -58};
constexpr Vec2 SignSize{176, 52};
// Halfway up to the next floor, at 93. The picture is 260 high, more than the spacing of 186, so
// it overlaps the floors at both ends.
constexpr Vec2 StairsPlace{0, FloorSpacing / 2};
constexpr Vec2 StairsSize{240, 260};
constexpr Vec2 CloudPlace{-270, 10};
constexpr Vec2 CloudSize{190, 76};

// What differs between the two templates. The stairs are centred, so their direction comes from
// the sprite and not from the side.
struct FloorLook {
    // 1 on the right, -1 on the left.
    float side;
    Sprite island;
    Sprite stairs;
};

void AddReward(LevelDetailsView& view, RectTransform& holder) {
    kit::AddIcon(holder, "Glow", 2 * RewardSize, "ui/glow").color = kit::Palette::Cream.WithAlpha(0.7f);
    // The icon has no sprite yet; LevelDetailsView::Construct supplies it for the floor in
    // question.
    view.rewardIcon = &kit::AddIcon(holder, "Icon", RewardSize);
    // Bobs up by 8 units and back, 1.2 seconds each way, for as long as the icon exists.
    TweenAnchoredPosition(view.rewardIcon->Transform(), {0, 8}, 1.2f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, Tween::Loop::Yoyo);
    view.rewardCountText = &kit::AddLabel(holder, "Count");
    view.rewardCountText->Transform().PlaceCentre(Anchor::Bottom, {0, -4}, {120, 42});
}

void BuildFloor(SceneObject& root, const FloorLook& look) {
    const auto addPart = [&](std::string name, Vec2 place, Vec2 size) -> RectTransform& {
        // Mirrors x alone: the island at 200 goes to -200 on the left, while the cloud at -270
        // goes to 270, always opposite the island.
        return AddElement(root, std::move(name)).PlaceCentre(Anchor::Centre, {place.x * look.side, place.y}, size);
    };
    auto& view = root.Add<LevelDetailsView>();
    // The root has no size, so parts anchored to its centre are measured from one point, the
    // middle of the lawn.
    view.rect = &root.Add<RectTransform>().SetSize(Vec2(0));
    view.canvasGroup = &root.Add<CanvasGroup>();

    addPart("Cloud", CloudPlace, CloudSize).Add<Image>(Sprite("ui/cloud"), White.WithAlpha(0.16f)).keepAspect = true;
    addPart("Island", IslandPlace, IslandSize).Add<Image>(look.island);
    addPart("Stairs", StairsPlace, StairsSize).Add<Image>(look.stairs);
    view.heroTarget = &addPart("CurrentMark", HeroPlace, MarkSize);
    // Starts transparent. The map controller turns the mark opaque on the current floor and fades
    // it in on the next during a climb.
    view.currentLevelImage = &view.heroTarget->Add<Image>(Sprite("adventure/mark"), White.WithAlpha(0));
    AddReward(view, addPart("Reward", RewardPlace, Vec2(RewardSize)));

    RectTransform& sign = addPart("Sign", SignPlace, SignSize);
    sign.Add<Image>(Sprite("ui/pill"));
    view.levelNumberText = &kit::AddLabel(sign, "Number", kit::Style::Body.Sized(28));
    view.levelNumberText->Transform().Fill(Insets::Symmetric(kit::Gap::Medium, 0));
}

Template FloorTemplate(FloorLook look) {
    // The look is captured by value because the recipe runs later, when a floor is instantiated
    // and this call has long returned.
    return {"Floor", [look](SceneObject& root) { BuildFloor(root, look); }};
}

AdventureMapController& AddMap(SceneObject& screen, const GameData& gameData) {
    RectTransform& root = AddElement(screen, "Map").Fill();
    // Floors reach past the top of the map and sink during a climb, so they are clipped to its
    // area.
    root.Add<RectClip>();

    auto& map = root.Add<AdventureMapController>();
    map.levelContainer = &AddElement(root, "Floors").Place(Anchor::Bottom, {0, FirstFloorHeight}, Vec2(0));
    // Odd levels stand on the left and their stairs lead right, towards the even level above; even
    // levels do the reverse.
    map.levelTemplateOdd = FloorTemplate({-1, "adventure/island_grove", "adventure/stairs_right"});
    map.levelTemplateEven = FloorTemplate({1, "adventure/island_ruin", "adventure/stairs_left"});
    // The hero is a child of the map and not of the floors' container, so he keeps his height on
    // the screen while the floors sink beneath him.
    map.heroTransform = &AddHeroFigure(root, HeroHeight, gameData).Object().Get<RectTransform>();
    map.floorsToDisplay = FloorCount;
    map.verticalSpace = FloorSpacing;
    // With 7 floors the farthest has an opacity of 1 - 6 * 0.06 = 0.64.
    map.alphaFadePerLevel = 0.06f;
    BindFeedback(map.onClimb, "ui/unlock");
    return map;
}

SceneObject& AddWelcome(SceneObject& screen) {
    const PageCover cover = AddPageCover(screen, "AdventureWelcome", "nav/adventure");
    cover.panel.Add<kit::PopIn>("ui/popup_open");
    kit::AddLabel(cover.panel, "Title", kit::Style::Heading.Sized(44), "UI_Adventure_Welcome_Title");
    kit::AddParagraph(cover.panel, "Text", kit::Style::Body, "UI_Adventure_Welcome_Text");
    Button& close = kit::AddButton(cover.panel, "Continue", "UI_Adventure_Welcome_Go", kit::Tone::Gold).button;
    // Closing deactivates the cover and keeps it, so the controller's welcomeView pointer stays
    // valid. The capture refers to the root object itself, not to the local cover.
    close.onClick.Subscribe(cover.root, [&root = cover.root] { root.SetActive(false); });
    return cover.root;
}

}  // namespace

AdventureController& AddAdventureScreen(SceneObject& tabArea, const DatabaseConfig& catalog) {
    SceneObject& root = AddElement(tabArea, "Adventure").Fill();
    auto& view = root.Add<AdventureController>();
    view.adventureMapController = &AddMap(root, catalog.gameData);
    view.playButton = &AddPriceButton(root, "PlayFloor", kit::Tone::Gold, kit::ButtonSize::Large, "UI_Home_Play");
    view.playButton->Transform().Place(Anchor::Bottom, {0, PlayBottom}, kit::ButtonSize::Large);
    view.welcomeView = &AddWelcome(root);
    view.lockedOverlayController = &AddLockedOverlay(root);
    return view;
}

}  // namespace quenvald
