#pragma once

namespace quenvald {

class AgentManager;
class AssetKinds;
class BounceBehaviorManager;
class GameData;
class Hero;
class ProjectileBehaviorManager;
class SceneObject;
class Spawner;
class ThwompBehaviorManager;

// The managers that others listen to. The rest are only in the agent manager's list.
struct EnemySystems {
    AgentManager& agentManager;
    Spawner& spawner;
    BounceBehaviorManager& bouncers;
    ThwompBehaviorManager& crushers;
    ProjectileBehaviorManager& shooters;

    // Whom the enemies go for. The hero is built after them, since its bullets need the agent manager.
    void SetTarget(Hero& hero) const;
};

// Adds the spawner, the agent manager and one manager for each kind of behaviour to a run's scene.
EnemySystems AddEnemySystems(SceneObject& parent, const GameData& gameData);

// The kinds of behaviour and of projectile motion.
void AddEnemyBehaviorKinds(AssetKinds& kinds);

}  // namespace quenvald
