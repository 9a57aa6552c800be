/*
 * Builds the loot tiles, the grid that holds them and the panel of banked loot. Tiles are not made
 * here but described by a template, which the panel's controller instantiates on each refresh.
 * Formats travel as the first text of a label: the layout writes them, and the controllers read
 * them back before showing a number.
 */
#include "run/loot/loot_layouts.h"

#include "framework/catalog/database.h"
#include "platform/kit/kit.h"
#include "platform/kit/motion.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/database_config.h"
#include "run/loot/acquired_loot_controller.h"
#include "run/loot/loot_item_controller.h"

namespace quenvald {
namespace {

constexpr float HeaderHeight = 48;
constexpr float QuantityHeight = 32;

void BuildLootTile(SceneObject& root, const std::string& quantityFormat) {
    auto& card = root.Add<Image>(kit::CardSprite(kit::Tone::Plain));
    card.borderScale = 0.7f;
    root.Add<kit::PopIn>();

    auto& tile = root.Add<LootItemController>();
    // The tile knows nothing of its card: SetColor raises the signal, and this tints the
    // background.
    tile.onColor.Subscribe(card, [&card](Color color) { card.color = color; });
    tile.icon = &kit::AddIcon(root, "Icon");
    // The corners are shares of the tile, so the icon grows with it: on a tile 100 wide and high
    // it spans 12 to 88 across and 16 to 92 up.
    tile.icon->Transform().Stretch({0.12f, 0.16f}, {0.88f, 0.92f});
    tile.quantityText = &kit::AddLabel(root, "Quantity", kit::Style::Small);
    // A large sum of coins may use the gaps to its neighbours.
    tile.quantityText->Transform().DockBottom(QuantityHeight, Insets::Symmetric(-kit::Gap::Small, 0));
    // This is the format, not a quantity, and has to be in place before the first SetQuantity.
    tile.quantityText->SetText(quantityFormat);
}

}  // namespace

Template LootTileTemplate(std::string quantityFormat) {
    // The template may be used long after this call, so it owns its copy of the format.
    return {"Tile", [format = std::move(quantityFormat)](SceneObject& root) { BuildLootTile(root, format); }};
}

RectTransform& AddTileGrid(SceneObject& column, std::string name, float tileSize) {
    RectTransform& grid = kit::FillWidth(AddElement(column, std::move(name)));
    grid.Add<GridLayout>(Vec2(tileSize), Vec2(kit::Gap::Small)).alignShortRow = true;
    // The grid's height follows its rows of tiles, while its width comes from the column.
    grid.Add<SizeToContent>(Fit::Height);
    return grid;
}

AcquiredLootController& AddAcquiredLoot(SceneObject& column, const HeroStats& heroStats, const Database& database,
                                        float tileSize) {
    RectTransform& well = kit::FillWidth(kit::AddWell(column, "Loot"));
    kit::AsColumn(well, kit::Gap::Small, Insets::All(kit::Gap::Medium));

    auto& loot = well.Add<AcquiredLootController>();
    loot.database = &database;
    loot.heroStats = &heroStats;
    loot.softCurrencyTypeData = database.Current().currencyConfigData.softCurrency;
    loot.lootItemTemplate = LootTileTemplate();

    RectTransform& header = kit::FillWidth(AddElement(well, "Header").SetHeight(HeaderHeight));
    kit::AsRow(header, kit::Gap::Small, Insets::Symmetric(kit::Gap::Small, 0));
    kit::AddLabel(header, "Caption", kit::Style::Heading.Sized(32).Left(), "UI_Run_Loot");
    loot.softCurrencyText = &kit::AddSnugLabel(header, "BankedCoins", kit::Style::Body.Sized(34));
    // The tag, which names the coin's picture, is joined in now; the braces stay for Refresh to
    // fill with the amount. The text must be set before the controller's Created reads it.
    loot.softCurrencyText->SetText("<sprite name=" + loot.softCurrencyTypeData->id + "> {0:N0}");

    loot.container = &AddTileGrid(well, "Tiles", tileSize).Object();
    Label& note = kit::AddLabel(well, "NoLoot", kit::Style::Note, "UI_Run_No_Loot");
    // As high as one tile, so that the empty panel keeps the room of a single row.
    loot.emptyNote = &note.Transform().SetHeight(tileSize).Object();
    return loot;
}

}  // namespace quenvald
