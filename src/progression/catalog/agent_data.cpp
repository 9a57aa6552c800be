#include "progression/catalog/agent_data.h"

#include "framework/catalog/record_reader.h"
#include "framework/catalog/template_asset.h"

namespace quenvald {

void AgentData::GetAgentSpawnCount(AgentSpawnCounts& counts) const {
    counts[agentTemplate] = SaturatingAdd(counts[agentTemplate], 1);
    for (const CustomBehaviorData* behavior : customBehaviors) {
        behavior->GetAgentSpawnCount(counts);
    }
}

void AgentData::Read(RecordReader& in) {
    using enum SpawnHeightMode;
    in.Field("agentTemplate", agentTemplate);
    in.Field("motionBehaviorData", motionBehaviorData);
    in.Field("customBehaviors", customBehaviors);
    in.Field("useEntranceDelay", useEntranceDelay);
    in.Field("deathDelay", deathDelay).AtLeast(0);
    in.Choice("spawnHeightMode", spawnHeightMode,
              {{"Default", Default}, {"Override", Override}, {"RandomRange", RandomRange}});
    in.Field("spawnHeight", spawnHeight);
    in.Field("minHeight", minHeight);
    in.Field("maxHeight", maxHeight).AtLeast(minHeight);
    in.Field("attackPoint", attackPoint).AtLeast(0);
    in.Field("hasGunShield", hasGunShield);
    in.Field("isAbilityAgent", isAbilityAgent);
    in.Field("softCurrencyReward", softCurrencyReward).AtLeast(0);
}

void AgentAbilityData::Read(RecordReader& in) {
    in.Field("data", data).Required();
    in.Field("minMaxHp", minMaxHp);
}

}  // namespace quenvald
