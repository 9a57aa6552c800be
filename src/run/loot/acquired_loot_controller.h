#pragma once

#include <string>

#include "platform/scene/world.h"

namespace quenvald {

class CurrencyTypeData;
class Database;
class HeroStats;
class Label;

// The coins and loot banked in this run, a tile for each.
class AcquiredLootController final : public Component {
public:
    const Database* database = nullptr;
    const HeroStats* heroStats = nullptr;
    const CurrencyTypeData* softCurrencyTypeData = nullptr;
    Template lootItemTemplate;
    SceneObject* container = nullptr;
    // Its first text is the format of the coins.
    Label* softCurrencyText = nullptr;
    // Takes the container's place while there is nothing to show.
    SceneObject* emptyNote = nullptr;

    void Refresh();

    void Created() override;

private:
    std::string _currencyLabel;
};

}  // namespace quenvald
