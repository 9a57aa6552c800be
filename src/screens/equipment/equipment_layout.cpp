/*
 * Builds the equipment screen and wires its parts into an EquipmentController. The outfit comes
 * first, with one slot for each gear type in the catalog, and the inventory below it then makes
 * one filter for each of those slots. Texts and pictures of actual gear are left blank here, since
 * the controller fills them in on refresh. Tiles are not built here either: the view gets a
 * template, from which its pool makes them.
 */
#include "screens/equipment/equipment_layout.h"

#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/kit/kit.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/stat_data.h"
#include "progression/views/price_layouts.h"
#include "run/hero/hero_model.h"
#include "screens/equipment/equipment_controller.h"
#include "screens/equipment/equipment_slot_controller.h"
#include "screens/equipment/inventory_controls.h"
#include "screens/gear_widgets/gear_widget_layouts.h"

namespace quenvald {
namespace {

constexpr float Margin = 16;
constexpr float OutfitHeight = 430;

// Two slots stand on either side of the hero, each with its title below it.
constexpr float SlotSize = 140;
// Centre of the first slot on the right, measured from the middle of the outfit's top edge. The
// left column uses the same x negated.
constexpr Vec2 FirstSlot{246, -94};
// A slot of 140, a gap of 13 and a title of 34 take 187 of this, which leaves 19 before the next
// row. The second row's titles end at 94 + 206 + 70 + 47 = 417, just inside OutfitHeight, so a
// third row would not fit.
constexpr float SlotPitch = 206;
constexpr Vec2 SlotTitleSize{204, 34};
constexpr float FadedTypeIcon = 0.3f;

constexpr float HeroHeight = 200;
// The hero and the dais are both placed on this point, so they move together.
constexpr Vec2 Feet{0, -232};
constexpr Vec2 DaisSize{260, 110};
constexpr float TotalWidth = 230;

constexpr float TileSize = 116;
// The 16 beyond TileSize make room for the part of the copies bar that hangs below the tile.
constexpr float TileHeight = 132;
constexpr int Columns = 5;
constexpr float FilterIconSize = 62;

// Straddles the lower edge of a frame.
GearProgressBar& AddCopiesBar(SceneObject& frame, float frameSize) {
    const Vec2 size{frameSize - 16, 32};
    GearProgressBar& bar = AddGearProgressBar(frame, "Copies", size);
    // Centred 2 above the edge, a bar 32 high reaches 14 below the frame.
    bar.Transform().PlaceCentre(Anchor::Bottom, {0, 2}, size);
    return bar;
}

// The faded type icon still shows which slot it is, over a padlock as on a locked talent; what opens it stands where
// the gear's title would.
void AddLock(EquipmentSlotController& view, SceneObject& face, const LocalizationManager& localizer) {
    RectTransform& panel = AddElement(face, "Lock").Fill();
    kit::AddIcon(panel, "Padlock", kit::IconSize::Small, "icons/lock")
        .Transform()
        .Place(Anchor::Bottom, {0, 14}, Vec2(kit::IconSize::Small));
    view.lockedText = &kit::AddLabel(panel, "Requirement", kit::Style::Note);
    view.lockedText->Transform().Place(Anchor::Bottom, {0, -SlotTitleSize.y - 13}, SlotTitleSize);
    // This text is the format that the first Lock call reads and keeps, so it has to be in place
    // before then. The level text of a slot works the same way.
    view.lockedText->SetText(localizer.GetTranslation(TextIDs::GearSlotLocked));
    view.lockedPanel = &panel.Object();
}

EquipmentSlotController& AddSlot(SceneObject& outfit, const GearTypeData& type, int index,
                                 const LocalizationManager& localizer) {
    const kit::ButtonParts parts = kit::AddBareButton(outfit, "Slot_" + type.id, Vec2(SlotSize), "rarity/frame_empty");
    // Even indices go left and odd ones right, two to a row. Index 3 is in row 1 on the right, at
    // 246 and -94 - 206 = -300.
    const int row = index / 2;
    const Vec2 place{index % 2 == 0 ? -FirstSlot.x : FirstSlot.x, FirstSlot.y - SlotPitch * static_cast<float>(row)};
    parts.root.PlaceCentre(Anchor::Top, place, Vec2(SlotSize));
    // This icon belongs to the slot's type and not to the gear in it, so filling and emptying the
    // slot leave it alone.
    kit::AddIcon(parts.content, "Type", kit::IconSize::Tile, type.icon).SetAlpha(FadedTypeIcon);

    auto& view = parts.root.Add<EquipmentSlotController>();
    view.gearTypeData = &type;
    view.button = &parts.button;
    view.slot = &AddGearContainer(parts.content, "Gear", SlotSize);
    view.levelText = &kit::AddLabel(parts.content, "Level", kit::Style::Small.Left());
    view.levelText->Transform().Place(Anchor::TopLeft, {8, 12}, {100, 34});
    view.levelText->SetText(localizer.GetTranslation(TextIDs::LevelShort));
    view.gearProgressBar = &AddCopiesBar(parts.content, SlotSize);
    view.titleText = &kit::AddLabel(parts.root, "Title", kit::Style::Small);
    view.titleText->Transform().Place(Anchor::Bottom, {0, -SlotTitleSize.y - 13}, SlotTitleSize);
    AddLock(view, parts.content, localizer);
    view.notification = &AddNotification(parts.content);
    return view;
}

StatInfoController& AddTotal(SceneObject& outfit, std::string name, const StatTypeData& stat, float bottom) {
    StatInfoController& total = AddStatLine(outfit, std::move(name), stat.icon, TotalWidth);
    total.Transform().Place(Anchor::Bottom, {0, bottom}, total.Transform().Size());
    return total;
}

void AddOutfit(EquipmentController& view, const DatabaseConfig& catalog, const LocalizationManager& localizer) {
    RectTransform& outfit = AddElement(view.Object(), "Outfit").DockTop(OutfitHeight);
    kit::AddRays(AddElement(outfit, "Light").PlaceCentre(Anchor::Top, {0, -146}, Vec2(0)), "Rays", 340,
                 kit::Palette::Cream.WithAlpha(0.4f));
    AddElement(outfit, "Dais").PlaceCentre(Anchor::Top, Feet, DaisSize).Add<Image>(Sprite("hero/dais"));
    AddHeroFigure(AddElement(outfit, "Feet").PlaceCentre(Anchor::Top, Feet, Vec2(0)), HeroHeight, catalog.gameData);

    view.attackTotal = &AddTotal(outfit, "AttackTotal", *catalog.statConfigData.attackPowerStatType, 80);
    view.hpTotal = &AddTotal(outfit, "HpTotal", *catalog.statConfigData.hpStatType, 12);
    for (const GearTypeData* type : catalog.gearTypes) {
        // The size is read before the new slot is pushed, so it is that slot's own index. The
        // catalog's order of gear types therefore decides where each one stands.
        view.slots.push_back(&AddSlot(outfit, *type, static_cast<int>(view.slots.size()), localizer));
    }
}

// Builds a blank tile. AddItem later sets its icon and frame, and Initialize its copies and the
// two marks, so a tile can be reused for another stack.
void BuildTile(SceneObject& root) {
    auto& view = root.Add<InventoryItemController>();
    const kit::ButtonParts parts = kit::AddBareButton(root, "Tile", Vec2(TileSize));
    parts.root.Place(Anchor::Top, {}, Vec2(TileSize));
    view.button = &parts.button;
    view.slot = &AddGearContainer(parts.content, "Gear", TileSize);
    view.gearProgressBar = &AddCopiesBar(parts.content, TileSize);
    view.upgradeNotification = &kit::AddBadge(parts.content).Object();

    RectTransform& mark = kit::AddCard(parts.content, "New", kit::Tone::Red).Place(Anchor::TopLeft, {-6, 8}, {72, 38});
    mark.Object().Get<Image>().borderScale = 0.5f;
    kit::AddLabel(mark, "Caption", kit::Style::Small.Sized(kit::SmallestText), "UI_Gear_New").Transform().Fill();
    view.isNewText = &mark.Object();
}

Toggle& AddFilter(EquipmentController& view, ToggleGroup& tabs, const GearTypeData* type) {
    // A null type makes the tab for everything, which has a caption; the others have an empty
    // caption and carry their type's icon on it.
    const kit::Tab tab =
        type ? kit::AddTab(tabs, "Filter_" + type->id, {}) : kit::AddTab(tabs, "Filter_all", "UI_Gear_All");
    if (type) kit::AddIcon(tab.label.Object(), "Icon", FilterIconSize, type->icon);

    auto& filter = tab.root.Add<GearFilterController>();
    filter.toggle = &tab.toggle;
    filter.gearTypeData = type;
    view.gearTabControllers.push_back(&filter);
    return tab.toggle;
}

void AddFilters(EquipmentController& view, SceneObject& inventory) {
    ToggleGroup& tabs = kit::AddTabs(inventory, "Filters");
    tabs.Object().Get<RectTransform>().DockTop(kit::FingerSize, Insets::All(Margin));
    AddFilter(view, tabs, nullptr);
    // An empty slot shows what could go into it.
    for (EquipmentSlotController* slot : view.slots) {
        Toggle& filter = AddFilter(view, tabs, slot->gearTypeData);
        // Turning the toggle on raises its filter's OnClicked, so a press on an empty slot ends in
        // OnFilterClicked just as a press on the tab does. The lambda refers to the toggle itself,
        // which outlasts this loop's local name for it.
        slot->onEmptySlotClicked.Subscribe(filter, [&filter] { filter.SetOn(true); });
    }
}

void AddInventory(EquipmentController& view) {
    RectTransform& inventory = kit::AddPanel(view.Object(), "Inventory");
    inventory.Fill({.left = kit::Gap::Small, .top = OutfitHeight, .right = kit::Gap::Small, .bottom = Margin});
    AddFilters(view, inventory);

    RectTransform& well = kit::AddWell(inventory, "Shelf");
    // The top inset clears the row of filters: the margin above them, their height and a small
    // gap.
    well.Fill({.left = Margin, .top = Margin + kit::FingerSize + kit::Gap::Small, .right = Margin, .bottom = 22});
    view.scrollRect = &kit::AddList(well, "List");
    view.scrollRect->Transform().Fill(Insets::Symmetric(0, 5));
    view.scrollRect->Content().Object().Get<ColumnLayout>().alignment = Anchor::TopLeft;
    view.inventoryContainer =
        &kit::AddGrid(view.scrollRect->Content(), "Grid", {TileSize, TileHeight}, Columns, 14).Object();
    view.inventoryItemController = {"Item", BuildTile};

    // The note is a child of the well and not of the grid, so it can show while the grid is
    // inactive.
    RectTransform& note = kit::AsColumn(AddElement(well, "EmptyNote").SetWidth(520), kit::Gap::Small, {});
    kit::AddIcon(note, "Chest", kit::IconSize::Large, "chests/gold_open");
    kit::AddParagraph(note, "Text", kit::Style::Note.Sized(28), "UI_Gear_Empty");
    view.emptyNote = &note.Object();
}

}  // namespace

EquipmentController& AddEquipmentScreen(SceneObject& tabArea, const DatabaseConfig& catalog,
                                        const LocalizationManager& localizer) {
    auto& view = AddElement(tabArea, "Equipment").Fill().Add<EquipmentController>();
    // The outfit must come first, because AddFilters goes through the slots that it adds to the
    // view.
    AddOutfit(view, catalog, localizer);
    AddInventory(view);
    return view;
}

}  // namespace quenvald
