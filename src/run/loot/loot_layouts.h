#pragma once

#include <string>

#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

class AcquiredLootController;
class Database;
class HeroStats;

// Has a LootItemController on its root, and takes the size of its grid's cells.
Template LootTileTemplate(std::string quantityFormat = "{0:N0}");

// A grid for such tiles, as wide as its column and as tall as its rows.
RectTransform& AddTileGrid(SceneObject& column, std::string name, float tileSize);

// A well as wide as its column, with a caption, the coins and the tiles.
AcquiredLootController& AddAcquiredLoot(SceneObject& column, const HeroStats& heroStats, const Database& database,
                                        float tileSize);

}  // namespace quenvald
