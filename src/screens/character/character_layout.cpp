/*
 * Builds the hero's screen and the hero selection screen in code and connects their parts to the
 * controllers. The character screen is stacked from the bottom in fixed bands, for the button, the
 * ultimate and the stats, and the stage takes the height that remains. Texts that a controller
 * uses as formats are set here, so they must be in place before it initializes. The celebration is
 * attached to the pop-ups' parent and not to the tab.
 */
#include "screens/character/character_layout.h"

#include "framework/sound/feedback.h"
#include "platform/kit/kit.h"
#include "platform/tween/tween.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/hero_data.h"
#include "progression/catalog/stat_data.h"
#include "progression/views/price_layouts.h"
#include "run/hero/hero_model.h"
#include "run/hero/hero_visual_controller.h"
#include "screens/character/ultimate_views.h"
#include "screens/effects/star_burst.h"

namespace quenvald {

namespace {

constexpr float Margin = 32;
constexpr float TopRow = 20;
constexpr float CornerPillWidth = 170;

// From the bottom.
constexpr float LevelUpBottom = 28;
// The bands are fitted to one another: the button ends at 28 + 124 = 152 and the ultimate begins
// at 168, which ends at 320, just below the stats at 334. Changing one height means moving those
// above it.
constexpr Vec2 LevelUpSize{580, 124};
constexpr float UltimateBottom = 168;
constexpr Vec2 UltimateSize{656, 152};
constexpr float StatsBottom = 334;
constexpr float StatWidth = 316;

// The hero stands in the middle of what is left, however tall the screen is.
constexpr Insets StageInsets{.top = 84, .bottom = 400};
constexpr float HeroHeight = 320;
constexpr Vec2 DaisSize{520, 220};
// From the hero's middle down to the middle of the dais, which is where its feet are.
constexpr float FeetDrop = 136;
// Measured from the stage's middle, like the dais. The dais reaches from -26 to -246, and the
// plate, from -176 to -232, lies within its lower part.
constexpr Vec2 NamePlatePlace{0, -204};
constexpr Vec2 NamePlateSize{200, 56};

constexpr Vec2 RosterCardSize{600, 840};

// The hero on a dais, with light behind, in the middle of the parent.
void AddHeroOnDais(SceneObject& stage, const GameData& gameData) {
    kit::AddRays(stage, "Rays", 560, kit::Palette::Cream.WithAlpha(0.4f));
    AddElement(stage, "Dais").PlaceCentre(Anchor::Centre, {0, -FeetDrop}, DaisSize).Add<Image>(Sprite("hero/dais"));
    // An element without size marks the point where the feet go, so the figure is placed from
    // there and not from the middle of the stage.
    AddHeroFigure(AddElement(stage, "Feet").PlaceCentre(Anchor::Centre, {0, -FeetDrop}, Vec2(0)), HeroHeight, gameData);
}

Label& AddCornerPill(SceneObject& root, std::string name, Vec2 corner) {
    RectTransform& pill = AddElement(root, std::move(name));
    // Meant for the two upper corners: whatever is not TopLeft is moved in from the right edge.
    pill.Place(corner, {corner == Anchor::TopLeft ? Margin : -Margin, -TopRow}, {CornerPillWidth, 60});
    pill.Add<Image>(Sprite("ui/pill"));
    Label& label = kit::AddLabel(pill, "Text", kit::Style::Body.Sized(34));
    label.Transform().Fill(Insets::Symmetric(kit::Gap::Medium, 0));
    return label;
}

// On the front of the dais, because the hero needs the room overhead to jump.
Label& AddNamePlate(SceneObject& stage) {
    RectTransform& plate = AddElement(stage, "NamePlate").PlaceCentre(Anchor::Centre, NamePlatePlace, NamePlateSize);
    plate.Add<Image>(Sprite("ui/pill"));
    Label& name = kit::AddLabel(plate, "HeroName", kit::Style::Heading.Sized(40));
    name.Transform().Fill(Insets::Symmetric(kit::Gap::Medium, 0));
    return name;
}

void AddHeading(CharacterController& view) {
    view.heroLevelText = &AddCornerPill(view.Object(), "HeroLevel", Anchor::TopLeft);
    view.heroLevelText->color = kit::Palette::Gold;
    view.ownedHeroCurrencyText = &AddCornerPill(view.Object(), "HeroTokens", Anchor::TopRight);
    // The controller's format: the currency's id in {0} picks the inline sprite, and the balance
    // follows in {1}.
    view.ownedHeroCurrencyText->SetText("<sprite name={0}>{1}");
}

void AddStats(CharacterController& view, const StatConfigData& stats) {
    // The controller gets the stat type as well as the line, so that the gear it adds up is for
    // the same stat as the icon.
    view.hpStatType = stats.hpStatType;
    view.hpStatInfo = &AddStatLine(view.Object(), "Health", stats.hpStatType->icon, StatWidth);
    RectTransform& health = view.hpStatInfo->Transform();
    health.Place(Anchor::BottomLeft, {Margin, StatsBottom}, health.Size());

    view.attackPowerStatType = stats.attackPowerStatType;
    view.rangeAttStatInfo = &AddStatLine(view.Object(), "Attack", stats.attackPowerStatType->icon, StatWidth);
    // Uses the size of the health line, so the two match.
    view.rangeAttStatInfo->Transform().Place(Anchor::BottomRight, {-Margin, StatsBottom}, health.Size());
}

UltimateCharacterViewContainer& AddUltimatePanel(SceneObject& root) {
    RectTransform& panel = kit::AddPanel(root, "Ultimate").Place(Anchor::Bottom, {0, UltimateBottom}, UltimateSize);
    RectTransform& well = kit::AddWell(panel, "Picture").Place(Anchor::Left, {kit::Gap::Medium, 0}, Vec2(120));

    auto& view = panel.Add<UltimateCharacterViewContainer>();
    view.lockedIcon = &kit::AddIcon(well, "Lock", kit::IconSize::Medium, "icons/lock").Object();
    view.ultimateIcon = &kit::AddIcon(well, "Icon", 108);
    view.levelText = &kit::AddLabel(well, "Level", kit::Style::Small);
    view.levelText->Transform().Place(Anchor::Bottom, {0, -6}, {120, 34});
    view.ultimateName = &kit::AddLabel(panel, "Description", kit::Style::Small.Sized(25).Left());
    view.ultimateName->style.wrap = true;
    // The left inset keeps the text clear of the picture, which is 120 wide, with 32 more for its
    // offset and the gap.
    view.ultimateName->Transform().Fill({.left = 152, .top = 10, .right = 20, .bottom = 12});
    // Formats with {0} for the text to insert. This one also colours the name and enlarges it to
    // 130%.
    view.nameLabel = "<color=#ffd23f><size=130%>{0}</size></color>";
    view.subtextLabel = "{0}";
    return view;
}

void AddLevelUpControls(CharacterController& view) {
    view.upgradeButton = &AddPriceButton(view.Object(), "LevelUp", kit::Tone::Gold, LevelUpSize, "UI_Hero_Level_Up");
    view.upgradeButton->Transform().Place(Anchor::Bottom, {0, LevelUpBottom}, LevelUpSize);
    RectTransform& ribbon = kit::AddRibbon(view.Object(), "MaxLevel", "UI_Hero_Max_Level").root;
    // The ribbon shares the button's place, as the controller shows one or the other, depending on
    // whether there is a next level.
    view.maxLevelLabel = &ribbon.Place(Anchor::Bottom, {0, LevelUpBottom}, ribbon.Size()).Object();
}

void AddLevelUpEffects(CharacterController& view, SceneObject& stage) {
    UiParticles& stars = AddStarBurst(stage, "Stars", HeroHeight);
    // The labels are looked up through the view when the signal is raised, not when the handler is
    // bound, so they must be set by then. The signal follows the refresh, so the numbers that jump
    // are already the new ones.
    view.onLevelUp.Subscribe(view, [&view, &stars] {
        stars.Play();
        for (SceneObject* changed : {&view.heroLevelText->Object(), &view.hpStatInfo->statText->Object(),
                                     &view.rangeAttStatInfo->statText->Object()}) {
            PunchScale(*changed, Vec3(0.35f), 0.5f);
        }
    });
    BindFeedback(view.onLevelUp, "ui/level_up", HapticPattern::Success);
}

UltimateCelebrationView& AddUltimateCelebration(SceneObject& popUps) {
    const kit::PopUp popUp = kit::AddPopUp(popUps, "UltimateCelebration", "UI_Hero_Ultimate_Unlocked");
    RectTransform& showcase = AddElement(popUp.body, "Showcase").SetSize(Vec2(300));
    kit::AddRays(showcase);

    auto& view = popUp.root.Add<UltimateCelebrationView>();
    view.icon = &kit::AddIcon(showcase, "Icon", kit::IconSize::Huge);
    // The stars start by themselves whenever the pop-up is activated, so nobody has to call Play.
    AddStarBurst(showcase, "Stars", HeroHeight).settings.playOnEnable = true;
    view.nameText = &kit::AddLabel(popUp.body, "Name", kit::Style::Heading.Sized(48));
    view.descriptionText = &kit::AddParagraph(popUp.body, "Description");
    Button& proceed = kit::AddButton(popUp.body, "Continue", "UI_Hero_Ultimate_Continue", kit::Tone::Gold).button;
    // Both buttons deactivate the pop-up without destroying it, so it can be shown again for a
    // later unlock.
    for (Button* button : {&proceed, &popUp.close}) {
        button->onClick.Subscribe(view, [&view] { view.Object().SetActive(false); });
    }
    return view;
}

}  // namespace

CharacterController& AddCharacterScreen(SceneObject& tabArea, SceneObject& popUps, const DatabaseConfig& catalog) {
    SceneObject& root = AddElement(tabArea, "Character").Fill();
    auto& view = root.Add<CharacterController>();
    SceneObject& stage = AddElement(root, "Stage").Fill(StageInsets);
    AddHeroOnDais(stage, catalog.gameData);
    view.heroNameText = &AddNamePlate(stage);
    AddHeading(view);
    AddStats(view, catalog.statConfigData);
    view.ultimateCharacterViewContainer = &AddUltimatePanel(root);
    AddLevelUpControls(view);
    AddLevelUpEffects(view, stage);
    // Must be set before the controller's Construct, which calls Construct on this view in turn.
    view.ultimateCelebrationView = &AddUltimateCelebration(popUps);
    return view;
}

HeroSelectionController& AddHeroSelectionScreen(SceneObject& tabArea, const DatabaseConfig& catalog) {
    SceneObject& root = AddElement(tabArea, "HeroSelection").Fill();
    // Shows the first hero of the catalog, which must therefore have at least one.
    const HeroData& hero = *catalog.heroes.front();
    RectTransform& card = kit::AddPanel(root, "HeroCard", RosterCardSize);
    // Of the card's 840 units, 840 - 70 - 250 = 520 are left for the stage. The dais, down to 246
    // below the middle, just fits into the lower half of 260.
    AddHeroOnDais(AddElement(card, "Stage").Fill({.top = 70, .bottom = 250}), catalog.gameData);

    RectTransform& ribbon = kit::AddRibbon(card, "HeroName", hero.heroName, 460).root;
    ribbon.PlaceCentre(Anchor::Top, {0, -12}, ribbon.Size());
    // The story's text key is made from the hero's name key, so a new hero needs a text under that
    // key with _Story at its end.
    Label& story = kit::AddLabel(card, "Story", kit::Style::Body.Sized(28), hero.heroName + "_Story");
    story.style.wrap = true;
    // Covers 112 to 242 from the bottom, between the pill and the stage, which begins at 250.
    story.Transform().DockBottom(130, {.left = Margin, .right = Margin, .bottom = 112});
    const kit::Pill chosen = kit::AddPill(card, "Selected", "icons/check", 250);
    chosen.root.Place(Anchor::Bottom, {0, 36}, chosen.root.Size());
    kit::SetCaption(chosen.label, "UI_Hero_Selected");
    return root.Add<HeroSelectionController>();
}

}  // namespace quenvald
