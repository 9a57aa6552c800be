/*
 * Loads enemies and the carriers of abilities, and works out how many copies of each enemy
 * template a fight calls for. The count starts at one enemy and goes on through its actions, which
 * add to the same map. Checks that look at the kind of an action or into another record are in
 * Check, apart from the reading of fields.
 */
#include "progression/catalog/agent_data.h"

#include <set>
#include <typeindex>

#include "framework/catalog/record_reader.h"
#include "progression/catalog/template_sorts.h"

namespace quenvald {

void AgentData::GetAgentSpawnCount(AgentSpawnCounts& counts) const {
    // Counts go by template, so two enemies that share one add up: if the map has 2 for it, this
    // makes 3.
    counts[agentTemplate] = SaturatingAdd(counts[agentTemplate], 1);
    for (const CustomBehaviorData* behavior : customBehaviors) {
        behavior->GetAgentSpawnCount(counts);
    }
}

void AgentData::Read(RecordReader& in) {
    using enum SpawnHeightMode;
    in.Field("agentTemplate", agentTemplate).Required();
    in.Field("motionBehaviorData", motionBehaviorData);
    in.Field("customBehaviors", customBehaviors);
    in.Field("useEntranceDelay", useEntranceDelay);
    in.Field("deathDelay", deathDelay).AtLeast(0);
    in.Choice("spawnHeightMode", spawnHeightMode,
              {{"Default", Default}, {"Override", Override}, {"RandomRange", RandomRange}});
    in.Field("spawnHeight", spawnHeight);
    in.Field("minHeight", minHeight);
    // Must come after minHeight, whose value just read is the lower limit. Equal heights are
    // accepted.
    in.Field("maxHeight", maxHeight).AtLeast(minHeight);
    in.Field("attackPoint", attackPoint).AtLeast(0);
    in.Field("hasGunShield", hasGunShield);
    in.Field("isAbilityAgent", isAbilityAgent);
    in.Field("softCurrencyReward", softCurrencyReward).AtLeast(0);
}

void AgentData::Check(const AssetManager& /*assets*/, const RecordFaults& faults) const {
    // An enemy holds the state of one action of each kind.
    std::set<std::type_index> kinds;
    for (const CustomBehaviorData* behavior : customBehaviors) {
        // The dereference makes typeid give the action's actual class; the pointer's own type
        // would be the same for every action.
        if (!kinds.insert(typeid(*behavior)).second) faults.Add("customBehaviors", "has two of one kind");
    }
}

void AgentAbilityData::Read(RecordReader& in) {
    in.Field("data", data).Required();
    in.Field("minMaxHp", minMaxHp);
}

void AgentAbilityData::Check(const AssetManager& /*assets*/, const RecordFaults& faults) const {
    // Its death would count towards the wave, which would then end early.
    if (!data->isAbilityAgent) faults.Add("data", "must be an ability ball");
}

}  // namespace quenvald
