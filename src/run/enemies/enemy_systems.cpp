/*
 * Builds the managers that drive a run's enemies and wires them together. The agent manager comes
 * first, because the spawner is constructed with it and each behaviour manager joins its object
 * and its list. The hero is handed over later through SetTarget, on the references that
 * AddEnemySystems returns. Asset kinds are registered separately.
 */
#include "run/enemies/enemy_systems.h"

#include "framework/catalog/asset_kinds.h"
#include "run/enemies/agent_manager.h"
#include "run/enemies/behaviors/bounce.h"
#include "run/enemies/behaviors/linear_motion.h"
#include "run/enemies/behaviors/shooter.h"
#include "run/enemies/behaviors/spawner_behavior.h"
#include "run/enemies/behaviors/split.h"
#include "run/enemies/behaviors/thwomp.h"
#include "run/hero/hero.h"
#include "run/spawning/spawner.h"

namespace quenvald {
namespace {

template <class Manager>
Manager& AddBehaviorManager(AgentManager& agents) {
    // The new component shares the agent manager's object. The list holds plain pointers to such
    // components and doesn't own them.
    auto& manager = agents.Object().Add<Manager>();
    manager.gameData = agents.gameData;
    agents.behaviorManagers.push_back(&manager);
    return manager;
}

}  // namespace

void EnemySystems::SetTarget(Hero& hero) const {
    agentManager.hero = &hero;
    // The crushers take the hero's scene object, the other two the Hero component. All three keep
    // bare pointers, so the hero has to outlive their use of it.
    crushers.hero = &hero.Object();
    shooters.target = &hero;
}

EnemySystems AddEnemySystems(SceneObject& parent, const GameData& gameData) {
    auto& agents = parent.AddChild("AgentManager").Add<AgentManager>();
    // Must be set before the first AddBehaviorManager, which copies this pointer as it stands.
    agents.gameData = &gameData;
    auto& spawner = parent.AddChild("Spawner").Add<Spawner>(agents);

    AddBehaviorManager<LinearMotionBehaviorManager>(agents);
    auto& bouncers = AddBehaviorManager<BounceBehaviorManager>(agents);

    auto& crushers = AddBehaviorManager<ThwompBehaviorManager>(agents);
    // It hangs for a moment before it comes down, which is the hero's chance.
    crushers.dropMovement = {{0, 0}, {0.35f, 0.04f}, {0.6f, 1}};

    auto& shooters = AddBehaviorManager<ProjectileBehaviorManager>(agents);

    auto& splits = AddBehaviorManager<SplitBehaviorManager>(agents);
    splits.agentManager = &agents;
    splits.spawner = &spawner;

    AddBehaviorManager<SpawnerBehaviorManager>(agents);
    return {agents, spawner, bouncers, crushers, shooters};
}

void AddEnemyBehaviorKinds(AssetKinds& kinds) {
    kinds.Add<LinearMotionBehaviorData, BounceBehaviorData, ThwompBehaviorData, SplitBehaviorData,
              ProjectileBehaviorData, SpawnerBehaviorData>();
    kinds.Add<StraightProjectileMotionData, AimProjectileMotionData, HomingProjectileMotionData>();
}

}  // namespace quenvald
