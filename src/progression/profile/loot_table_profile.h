#pragma once

namespace quenvald {

class LootTableData;

// The loot table of the stage being played, and how often it has dropped there. It is not saved.
struct LootTableProfile {
    const LootTableData* lootTableData = nullptr;
    int count = 0;
};

}  // namespace quenvald
