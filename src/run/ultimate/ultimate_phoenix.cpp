/*
 * Moves the phoenix up the screen and burns the enemies it meets until its time is up. Initialize
 * must come first: it stores the data that flight and hits read, and starts the dusk and the
 * timer.
 */
#include "run/ultimate/ultimate_phoenix.h"

#include "platform/animation/animator.h"
#include "platform/scene/world.h"
#include "run/abilities/elemental_abilities.h"
#include "run/camera/camera_shake_controller.h"
#include "run/enemies/agent.h"
#include "run/time/game_time.h"
#include "run/ultimate/phoenix_ultimate_data.h"

namespace quenvald {

void UltimatePhoenix::Initialize(const PhoenixUltimateData& data, float heroAttackPower) {
    _data = &data;
    // A multiplier of 1.2 on an attack of 33 gives 39.6, so 40.
    _damagePerTick = RoundToInt(data.damagePerTickMultiplier * heroAttackPower);
    _cameraShakeController = FindComponent<CameraShakeController>();
    darkenScreen->speed = 1 / data.duration;
    darkenScreen->Play("start");
    StartRoutine(EndAfterDuration());
}

void UltimatePhoenix::Update() {
    // Slow motion shortens the flight's path, as the wait in EndAfterDuration does not slow with
    // this clock.
    Object().SetPosition(Object().Position() + Vec3(0, GameTime::DeltaTime() * _data->speed, 0));
}

void UltimatePhoenix::TriggerEntered(Collider& other) {
    if (!agentLayer.Contains(other.Layer())) return;
    Agent* agent = other.Object().FindInParents<Agent>();
    if (!agent || !agent->IsValid() || std::ranges::count(_collidingAgents, agent) > 0) return;

    // Before the blow, which may kill it: its object comes back from the pool as another enemy.
    _collidingAgents.push_back(agent);
    agent->OnPreDestroy.Subscribe(*this, &UltimatePhoenix::Forget);
    Burn(*agent);
}

void UltimatePhoenix::Burn(Agent& agent) {
    if (_cameraShakeController) _cameraShakeController->Shake(*_data->onHitCameraShakeData);
    // Only once, or a crowd would hold the bird back until its time ran out in mid-screen.
    if (!std::exchange(_hasStruck, true)) _data->TriggerOnAgentHitSlowMotion();
    onBurn.Raise(agent.Object().Position());
    agent.DecrementHp(_damagePerTick, true);
    flameData->Ignite(agent.Object(), _damagePerTick);
}

void UltimatePhoenix::Forget(Agent& agent) {
    // A pooled agent can return at the same address as a new enemy, which must be open to a blow
    // again.
    std::erase(_collidingAgents, &agent);
    agent.OnPreDestroy.Unsubscribe(*this, &UltimatePhoenix::Forget);
}

Routine UltimatePhoenix::EndAfterDuration() {
    co_await Seconds(_data->duration);
    // Raised before Destroy, because listeners receive a reference to this object.
    OnUltimateFinished.Raise(*this);
    Object().Destroy();
}

}  // namespace quenvald
