#pragma once

#include "platform/scene/component.h"
#include "progression/profile/loot_table_profile.h"
#include "run/loot/i_give_rewards.h"

namespace quenvald {

class BaseGameContext;
class Database;
class OwedEndlessLoot;

// The loot of an endless floor. It is banked when the floor starts, and granted once by whichever way the run is left.
// Until then it is owed in the save too, and closing the game is a way out: the next main menu grants it.
class EndlessRewardController final : public Component, public IGiveRewards {
public:
    BaseGameContext* gameContext = nullptr;

    void Construct(const Database& database, OwedEndlessLoot& owedLoot) {
        _database = &database;
        _owedLoot = &owedLoot;
    }
    // Rolls one drop that cannot come up empty, and banks it.
    void SetLootTable(const LootTableData& lootTable);
    void GiveRewards();

    void Created() override;

private:
    LootTableProfile _itemLootTableProfile;
    const Database* _database = nullptr;
    OwedEndlessLoot* _owedLoot = nullptr;
};

}  // namespace quenvald
