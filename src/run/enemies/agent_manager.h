#pragma once

#include <optional>
#include <vector>

#include "framework/pools/scene_object_pool_group.h"
#include "framework/pools/scriptable_list.h"
#include "run/enemies/agent.h"

namespace quenvald {

class AgentBehaviorManager;

// The enemies in the arena, the dying ones included, oldest first.
using AgentScriptableList = ScriptableList<Agent*>;

// Makes enemies out of its pools, hands them to the behaviour managers, reports what happens to them and takes them
// back. One run scene has one.
class AgentManager final : public Component {
public:
    // After the death delay, while the agent is still in place.
    Signal<Agent&> OnAgentPreDestroyed;
    Signal<Agent&, int, bool> OnAgentDamage;
    Signal<Agent&, int> OnAgentCriticalHit;
    // Once it is gone. Not for the ability ball, which no stage counts.
    Signal<> OnAgentDestroyed;
    // At the moment that an ability ball dies, also when ResetAll pops it. The endless run listens.
    Signal<Agent&> OnAbilityAgentDestroyed;

    Signal<> onEnemyDestroyed;
    Signal<> onCriticalHit;

    Hero* hero = nullptr;
    const GameData* gameData = nullptr;
    std::vector<AgentBehaviorManager*> behaviorManagers;
    AgentScriptableList agents;

    // The endless mode's rules: ability balls, with the floor's hit points, and a rising limit on the enemies at once.
    bool canSpawnAbilityAgent = false;
    std::optional<IntVec2> abilityAgentHp;
    bool bypassStageMaxAgentLimit = false;

    Agent& CreateAgent(const AgentData& agentData, int hp, Vec3 position, Vec2 direction, bool useEntranceDelay);
    // Empties the arena of enemies and their projectiles. Only an ability ball counts as destroyed by that.
    void ResetAll();
    void RegisterBehavior(Agent& agent, const AgentBehaviorData* behaviorData);

    int ActiveAgentCount() const { return agents.Count(); }
    SceneObjectPoolGroup& PoolGroup() { return _pool; }

private:
    Vec3 InsideStage(Vec3 position, Vec2 size) const;
    void DestroyAgent(Agent& agent);
    void Release(Agent& agent);
    void ReportCritical(Agent& agent, int damage);
    void ReportDamage(Agent& agent, int damage, bool isCritical) { OnAgentDamage.Raise(agent, damage, isCritical); }

    SceneObjectPoolGroup _pool{"SceneObjectPoolGroup"};
};

}  // namespace quenvald
