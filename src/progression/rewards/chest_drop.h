#pragma once

#include <string>
#include <vector>

#include "platform/graphics/sprite.h"

namespace quenvald {

class GearRegistry;
class LocalizationManager;
class RarityData;
class TemplateAsset;
struct LootData;

// One thing that comes out of a chest, ready to be shown.
struct ChestDropElement {
    std::string title;
    Sprite icon;
    int quantity = 0;
    // Null for all but gear.
    const RarityData* rarity = nullptr;
};

// What an opened chest shows.
struct ChestDrop {
    const TemplateAsset* chestTemplate = nullptr;
    std::vector<ChestDropElement> elements;

    void AddElement(const LootData& loot, const GearRegistry& gearRegistry, const LocalizationManager& localizer);
};

}  // namespace quenvald
