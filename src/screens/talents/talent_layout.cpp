/*
 * Builds the talents screen in code: a board with the grid of talents and a slot for their
 * details, and under it the count, the price button and the ribbon. AddTalentScreen adds the
 * TalentController first, because the helpers hang their widgets on its fields. The grid starts
 * without cells: BuildCell is handed over as the template from which they are made.
 */
#include "screens/talents/talent_layout.h"

#include "framework/sound/feedback.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"
#include "platform/tween/tween.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/game_data.h"
#include "progression/views/price_layouts.h"
#include "screens/effects/star_burst.h"
#include "screens/talents/talent_widgets.h"

namespace quenvald {

namespace {

// Four columns with gaps of 14 take 4 * 152 + 3 * 14 = 650 of the board's 688, so a wider cell or
// a fifth column needs a wider board.
constexpr Vec2 CellSize{152, 172};
constexpr int Columns = 4;
constexpr float CellIconSize = 104;
// How far the roulette's light shines beyond a cell.
constexpr float LightReach = 14;

// The grid above the details, together in the middle of the room over the button.
constexpr Vec2 BoardSize{688, 744};
// The slot and the bubble inside it share this size, so an open bubble covers the slot's hint.
constexpr Vec2 DetailsSize{656, 140};
constexpr float DetailsIndent = 140;
constexpr Vec2 RollSize{420, 124};
// The button ends at 28 + 124 = 152, the count stands from 154 to 196, and the room for the board
// begins at 196.
constexpr float RollBottom = 28;
constexpr float CountBottom = 154;
constexpr float CountHeight = 42;

void BuildCell(SceneObject& root) {
    root.Add<RectTransform>().SetSize(CellSize);
    // The parts hold references into the scene, so the addresses taken from them outlive this
    // local.
    const kit::ButtonParts parts = kit::AddBareButton(root, "Button", CellSize);
    auto& cell = root.Add<TalentItemController>();
    cell.button = &parts.button;
    cell.card = &kit::AddCard(parts.content, "Card", kit::Tone::Plain, CellSize).Object().Get<Image>();
    // Tier 1 is green, tier 2 blue and tier 3 violet. SetIcon takes the entry at tier - 1, so the
    // order matters.
    cell.tierCards = {kit::CardSprite(kit::Tone::Green), kit::CardSprite(kit::Tone::Blue),
                      kit::CardSprite(kit::Tone::Violet)};
    cell.icon = &kit::AddIcon(parts.content, "Icon", CellIconSize);
    cell.icon->Transform().SetAnchoredPosition({0, 22});
    // The level and the lock share the foot of the card; SetLevel shows one and hides the other.
    cell.levelText = &kit::AddLabel(parts.content, "Level");
    cell.levelText->Transform().DockBottom(42, {.left = 12, .right = 12, .bottom = 14});
    cell.lockIcon = &kit::AddIcon(parts.content, "Lock", kit::IconSize::Small, "icons/lock");
    cell.lockIcon->Transform().Place(Anchor::Bottom, {0, 16}, Vec2(kit::IconSize::Small));
    cell.overlay =
        &AddElement(parts.content, "Light").Fill(Insets::All(-LightReach)).Add<Image>(Sprite("talents/light"));

    // The kind and the colour of the effect are set once here. SetLevel then moves only its
    // factor: 0.65 for a locked talent, 0 for one that is won.
    cell.lockedEffect = {cell.card, cell.icon};
    cell.lockedEffectFactor = 0.65f;
    for (Image* image : cell.lockedEffect) {
        image->effect = ColorEffect::Flash;
        image->effectColor = kit::Palette::Violet;
    }

    UiParticles& stars = AddStarBurst(root, "Stars", CellSize.y);
    // The punch goes to the button and not to the cell itself, whose place and size belong to the
    // grid.
    cell.onWon.Subscribe(stars, [&stars, &card = parts.root.Object()] {
        stars.Play();
        PunchScale(card, Vec3(0.22f), 0.5f);
    });
    BindFeedback(cell.onWon, "ui/talent_win", HapticPattern::Success);
}

TalentTooltipController& AddDetails(SceneObject& slot) {
    const kit::ButtonParts parts = kit::AddBareButton(slot, "TalentDetails", DetailsSize, "ui/bubble");
    parts.root.Add<kit::PopIn>();
    auto& view = parts.root.Add<TalentTooltipController>();
    view.button = &parts.button;
    view.icon = &kit::AddIcon(parts.content, "Icon", kit::IconSize::Tile);
    view.icon->Transform().Place(Anchor::Left, {kit::Gap::Large, 0}, Vec2(kit::IconSize::Tile));
    view.title = &kit::AddLabel(parts.content, "Title", kit::Style::Heading.Left());
    view.title->Transform().DockTop(50, {.left = DetailsIndent, .top = 14, .right = kit::Gap::Large});
    view.description = &kit::AddLabel(parts.content, "Description", kit::Style::Dark.Left());
    view.description->style.wrap = true;
    view.description->Transform().Fill({.left = DetailsIndent, .top = 62, .right = kit::Gap::Large, .bottom = 14});
    return view;
}

void AddBoard(TalentController& view) {
    RectTransform& room = AddElement(view.Object(), "Room").Fill({.bottom = CountBottom + CountHeight});
    RectTransform& board = kit::AddPanel(room, "Board", BoardSize);

    RectTransform& grid = kit::AddGrid(board, "Grid", CellSize, Columns, 14);
    grid.Place(Anchor::Top, {0, -kit::Gap::Large}, grid.Size());
    grid.Object().Get<GridLayout>().alignShortRow = true;
    view.container = &grid.Object();
    view.talentItemTemplate = {"Talent", BuildCell};

    RectTransform& slot = kit::AddWell(board, "DetailsSlot").Place(Anchor::Bottom, {0, 20}, DetailsSize);
    Label& hint = kit::AddLabel(slot, "Hint", kit::Style::Note.Sized(28), "UI_Talents_Hint");
    hint.style.wrap = true;
    hint.Transform().Fill(Insets::All(kit::Gap::Large));
    view.talentTooltipController = &AddDetails(slot);
}

// The count and the price button go at fixed heights from the bottom. The ribbon takes the
// button's place there, so showing both would lay one over the other.
void AddRollControls(TalentController& view) {
    SceneObject& root = view.Object();
    view.upgradeCountText = &kit::AddLabel(root, "UpgradeCount");
    view.upgradeCountText->Transform().Place(Anchor::Bottom, {0, CountBottom}, {RollSize.x, CountHeight});
    view.upgradeButton = &AddPriceButton(root, "RollTalent", kit::Tone::Gold, RollSize, "UI_Talents_Roll");
    view.upgradeButton->Transform().Place(Anchor::Bottom, {0, RollBottom}, RollSize);

    RectTransform& mastered = kit::AddRibbon(root, "TalentsMastered", "UI_Talents_Mastered").root;
    view.maxLevel = &mastered.Place(Anchor::Bottom, {0, RollBottom + kit::Gap::Medium}, mastered.Size()).Object();
}

}  // namespace

TalentController& AddTalentScreen(SceneObject& tabArea, const DatabaseConfig& catalog) {
    SceneObject& root = AddElement(tabArea, "Talents").Fill();
    auto& view = root.Add<TalentController>();
    view.extraArrowData = catalog.gameData.extraBulletTalent;
    AddBoard(view);
    AddRollControls(view);
    view.lockedOverlayController = &AddLockedOverlay(root);
    // The sound and the haptics hang on the signal, so the controller can raise it without knowing
    // what is played.
    BindFeedback(view.onRouletteStep, "ui/talent_tick", HapticPattern::Selection);
    return view;
}

}  // namespace quenvald
