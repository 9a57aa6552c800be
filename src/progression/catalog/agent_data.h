#pragma once

#include <vector>

#include "framework/catalog/data_asset.h"
#include "framework/utilities/int_vec2.h"
#include "platform/core/ordered_map.h"

namespace quenvald {

class AgentTemplateAsset;
class TemplateAsset;

// How many copies of each enemy template are needed, for filling the pools.
using AgentSpawnCounts = OrderedMap<const TemplateAsset*, int>;

// The base of all that an enemy can be told to do.
class AgentBehaviorData : public DataAsset {};

// The base of the ways to move, of which an enemy has one.
class MotionBehaviorData : public AgentBehaviorData {};

// The base of an enemy's actions, of which it has any number.
class CustomBehaviorData : public AgentBehaviorData {
public:
    // Counts the enemies that this action brings into the fight.
    virtual void GetAgentSpawnCount(AgentSpawnCounts& /*counts*/) const {}
};

// How high an enemy enters at random: as GameData says, at its own height, or anywhere in its own range.
enum class SpawnHeightMode { Default, Override, RandomRange };

// One kind of enemy. Its hit points come from the stage that spawns it.
class AgentData final : public DataAsset {
public:
    const AgentTemplateAsset* agentTemplate = nullptr;
    const MotionBehaviorData* motionBehaviorData = nullptr;
    std::vector<const CustomBehaviorData*> customBehaviors;
    // A random spawn slides in from the edge.
    bool useEntranceDelay = true;
    // Seconds between its death and its removal.
    float deathDelay = 0;
    SpawnHeightMode spawnHeightMode = SpawnHeightMode::Default;
    float spawnHeight = 100;
    float minHeight = 0;
    float maxHeight = 0;
    int attackPoint = 25;
    bool hasGunShield = false;
    // The endless mode's ability ball, which no stage counts.
    bool isAbilityAgent = false;
    int softCurrencyReward = 10;

    // Counts one of this enemy, and all that come out of it.
    void GetAgentSpawnCount(AgentSpawnCounts& counts) const;

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

// The enemy that carries an ability in the endless mode.
class AgentAbilityData final : public DataAsset {
public:
    const AgentData* data = nullptr;
    // Each floor has its own range in place of this one.
    IntVec2 minMaxHp{5, 5};

    void Read(RecordReader& in) override;
    void Check(const AssetManager& assets, const RecordFaults& faults) const override;
};

}  // namespace quenvald
