#pragma once

#include "platform/scene/component.h"
#include "progression/profile/loot_table_profile.h"
#include "run/loot/i_give_rewards.h"

namespace quenvald {

class BaseGameContext;
class Database;
class GameSessionRegistry;

// The loot of an endless floor. It is banked when the floor starts, and granted once by whichever way the run is left.
// Until then it is owed in the save too, and closing the game is a way out: the next start grants it.
class EndlessRewardController final : public Component, public IGiveRewards {
public:
    BaseGameContext* gameContext = nullptr;
    // The run sets it as it begins.
    GameSessionRegistry* gameSessionRegistry = nullptr;

    void Construct(const Database& database) { _database = &database; }
    // Rolls one drop that cannot come up empty, and banks it.
    void SetLootTable(const LootTableData& lootTable);
    void GiveRewards();

    void Created() override;

private:
    LootTableProfile _itemLootTableProfile;
    const Database* _database = nullptr;
};

}  // namespace quenvald
