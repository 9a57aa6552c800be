#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "run/ultimate/i_ultimate.h"

namespace quenvald {

class Agent;
class Animator;
class CameraShakeController;
class FlameAbilityData;
class PhoenixUltimateData;

// The phoenix in flight. It deals each enemy that it touches one critical blow and leaves it burning, and is gone when
// its time is up.
class UltimatePhoenix final : public Component, public IUltimate {
public:
    LayerMask agentLayer;
    const FlameAbilityData* flameData = nullptr;
    // Its clip "start" lasts one second, and is stretched over the flight.
    Animator* darkenScreen = nullptr;

    // With the place of the enemy.
    Signal<Vec3> onBurn;

    void Initialize(const PhoenixUltimateData& data, float heroAttackPower);

    void Update() override;
    void TriggerEntered(Collider& other) override;

private:
    void Burn(Agent& agent);
    void Forget(Agent& agent);
    Routine EndAfterDuration();

    const PhoenixUltimateData* _data = nullptr;
    CameraShakeController* _cameraShakeController = nullptr;
    std::vector<Agent*> _collidingAgents;
    int _damagePerTick = 0;
    bool _hasStruck = false;
};

}  // namespace quenvald
