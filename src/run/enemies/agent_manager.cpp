/*
 * Takes agents from a pool, listens to their signals, places them, lists them and offers them to
 * the behaviour managers. An agent goes back either singly, when its OnDestroyed signal reaches
 * DestroyAgent, or with the rest in ResetAll. Both ways go through Release, which undoes the
 * subscriptions before the object returns to the pool, so a reused agent is not heard twice.
 */
#include "run/enemies/agent_manager.h"

#include "progression/catalog/game_data.h"
#include "progression/catalog/template_sorts.h"
#include "run/arena/direction.h"
#include "run/enemies/behaviors/agent_behavior_manager.h"

namespace quenvald {

Agent& AgentManager::CreateAgent(const AgentData& agentData, int hp, Vec3 position, Vec2 direction,
                                 bool useEntranceDelay) {
    Agent& agent = _pool.GetInstance(agentData.agentTemplate->Recipe()).Get<Agent>();
    agent.OnDestroyed.Subscribe(*this, &AgentManager::DestroyAgent);
    agent.OnCritical.Subscribe(*this, &AgentManager::ReportCritical);
    agent.OnDamaged.Subscribe(*this, &AgentManager::ReportDamage);

    agent.direction = {direction, 0};
    agent.rotationDirection = Direction::PickRandomSingleDirection();
    // Both the caller and the enemy's data must ask for the entrance. Otherwise the agent is put
    // inside the walls and may move at once.
    if (useEntranceDelay && agentData.useEntranceDelay) {
        agent.SlideIn(position, *gameData);
    } else {
        agent.Object().SetPosition(InsideStage(position, agent.collider->WorldSize()));
        agent.motionEnabled = true;
    }

    agent.Initialize(agentData, hp, *hero);
    agents.Add(&agent);
    RegisterBehavior(agent, agentData.motionBehaviorData);
    for (const CustomBehaviorData* behavior : agentData.customBehaviors) {
        RegisterBehavior(agent, behavior);
    }
    return agent;
}

void AgentManager::ResetAll() {
    // Behaviours go first. Their managers stop listening to the agents, so a ball that is
    // destroyed below cannot set off a split into an arena that is being emptied.
    for (AgentBehaviorManager* manager : behaviorManagers) {
        manager->ClearAll();
    }
    // A copy, since an ability ball leaves the list as it goes.
    const std::vector<Agent*> present = agents.Items();
    for (auto agent = present.rbegin(); agent != present.rend(); ++agent) {
        // An agent of the copy may be inactive by now, and must not go into the pool twice.
        if (!(*agent)->Object().IsActiveSelf()) continue;
        if ((*agent)->agentData->isAbilityAgent) {
            (*agent)->Destroy(true);
        } else {
            Release(**agent);
        }
    }
    agents.Clear();
}

void AgentManager::RegisterBehavior(Agent& agent, const AgentBehaviorData* behaviorData) {
    for (AgentBehaviorManager* manager : behaviorManagers) {
        manager->TryRegister(agent, behaviorData);
    }
}

// Keeps the whole box inside, not only its centre: 50 wide on a stage of 400, it is held between x
// = 25 and x = 375. If the box is wider than the stage, the far wall's limit wins.
Vec3 AgentManager::InsideStage(Vec3 position, Vec2 size) const {
    const Vec2 half = size / 2.0f;
    position.x = std::min(std::max(position.x, half.x), gameData->stageWidth - half.x);
    position.y = std::min(std::max(position.y, half.y), gameData->stageHeight - half.y);
    return position;
}

void AgentManager::DestroyAgent(Agent& agent) {
    OnAgentPreDestroyed.Raise(agent);
    // A listener may have cleared the arena.
    if (!agent.Object().IsActiveSelf()) return;

    // Read before Release, after which the pool may hand the object out again.
    const bool counts = !agent.agentData->isAbilityAgent;
    agents.Remove(&agent);
    Release(agent);
    // Raised after the removal, so a listener that reads ActiveAgentCount no longer finds this
    // agent in it.
    if (counts) OnAgentDestroyed.Raise();
    onEnemyDestroyed.Raise();
}

void AgentManager::Release(Agent& agent) {
    agent.OnDestroyed.UnsubscribeAll(*this);
    agent.OnCritical.UnsubscribeAll(*this);
    agent.OnDamaged.UnsubscribeAll(*this);
    _pool.PutInstance(agent.Object());
}

void AgentManager::ReportCritical(Agent& agent, int damage) {
    onCriticalHit.Raise();
    OnAgentCriticalHit.Raise(agent, damage);
}

}  // namespace quenvald
