#pragma once

#include <cstdint>
#include <optional>

#include "framework/pools/scene_object_pool.h"

namespace quenvald {

class Agent;
class AgentManager;
class EnemyDamageText;

// Puts a number on every enemy that is hurt. Hits that land on one enemy together, as a volley's do, are one number.
class EnemyDamageTextSpawner final : public Component {
public:
    AgentManager* agentManager = nullptr;
    Template enemyDamageTextTemplate;
    int amountToPrespawn = 0;

    void Created() override;
    void LateUpdate() override;

private:
    void AddDamage(Agent& agent, int damage, bool isCritical);
    void Send();
    void Recycle(EnemyDamageText& text);

    std::optional<SceneObjectPool> _pool;
    Handle<Agent> _lastDamagedAgent;
    int _shownCount = 0;
    int _damageSum = 0;
    bool _containedCritical = false;
    std::uint64_t _firstHitFrame = 0;
};

}  // namespace quenvald
