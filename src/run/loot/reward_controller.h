#pragma once

#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/scene/world.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/stage_data.h"
#include "progression/profile/loot_table_profile.h"
#include "progression/rewards/reward_info.h"
#include "run/loot/i_give_rewards.h"

namespace quenvald {

class Agent;
class AgentManager;
class ChapterData;
class CurrencyTypeData;
class Database;
class GameContext;
class Spawner;

// The coins and loot of a campaign run. Enemies are given loot as they spawn; what they drop is pending until the stage
// is complete, then banked on the hero's sheet with the stage's coins, and granted once when the run is left.
class RewardController final : public Component, public IGiveRewards {
public:
    Signal<> onHighlightedAgent;
    // With the drop's object.
    Signal<SceneObject&> onDrop;

    GameContext* gameContext = nullptr;
    AgentManager* agentManager = nullptr;
    Spawner* spawner = nullptr;
    const Database* database = nullptr;
    // Has an EnemyDrop on its root.
    Template dropTemplate;
    const CurrencyTypeData* softCurrencyType = nullptr;

    // Nothing but while a stage is being banked.
    int PendingSoftCurrency() const { return _pendingSoftCurrency; }
    const std::vector<RewardInfo>& PendingDrops() const { return _pendingDrops; }
    int TotalDropCount() const;

    // Tells the coin counter how much is banked.
    void Refresh();

    void Created() override;

private:
    void OnChapterLoaded();
    void OnStageLoaded();
    void OnSpawn(Agent& agent);
    void OnAgentPreDestroyed(Agent& agent);
    void OnSkipStage();
    void OnStageComplete(const StageData& stage);
    void GiveRewards();

    // Null for no loot.
    const LootData* RollLoot() const;
    int CoinsFor(const StageData& stage) const;
    bool IsChapterComplete() const;
    void AddPending(const LootData& loot);
    void ForgetUnbanked();

    LootTableProfile _itemLootTableProfile;
    int _pendingSoftCurrency = 0;
    OrderedMap<const Agent*, LootData> _agentDrops;
    std::vector<RewardInfo> _pendingDrops;
    int _stageDropCount = 0;
    const ChapterData* _chapter = nullptr;
    StageLootTable _stageLootTable;
};

}  // namespace quenvald
