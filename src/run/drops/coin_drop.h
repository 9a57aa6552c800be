#pragma once

#include <optional>

#include "framework/pools/scene_object_pool.h"
#include "platform/core/signal.h"

namespace quenvald {

class Agent;
class AgentManager;
class RigidBody;
class SpriteRenderer;

// A coin that a destroyed enemy throws out. It hops about for a moment, flies to the hero and vanishes. It is only for
// show: the run's coins are counted elsewhere.
class CoinDrop final : public Component {
public:
    RigidBody* body = nullptr;
    SpriteRenderer* sprite = nullptr;
    Vec2 initialForce{0};
    // The fewest and the most seconds before it sets off for the hero.
    Vec2 lifetimeRange{0.4f, 0.75f};
    bool alive = false;

    Signal<CoinDrop&> OnPickedUp;

    void ApplyInitialForce();
    void StopMotion();
    void PickUp();

    void Created() override;
    void Enabled() override;
    void Disabled() override { CancelDelayedCalls(); }

private:
    Handle<SceneObject> _player;
    Vec3 _initScale{1};
};

// Throws a pooled coin from every enemy that is destroyed.
class CoinDropSpawner final : public Component {
public:
    AgentManager* agentManager = nullptr;
    Template coinDropTemplate;
    int amountToPrespawn = 0;

    void Created() override;

private:
    void SpawnCoin(Agent& agent);
    void ReturnCoin(CoinDrop& coin);

    std::optional<SceneObjectPool> _pool;
};

}  // namespace quenvald
