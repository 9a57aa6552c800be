/*
 * Runs crushers through Ready, Down, Pause, Up and Cooldown. Advance reads the position once, lets
 * Fall or Climb change its height, and writes it back at the end. The agent's motionEnabled flag
 * passes control between this manager and the agent's mover: off from the start of a drop, on
 * again once the climb is over.
 */
#include "run/enemies/behaviors/thwomp.h"

#include "framework/catalog/record_reader.h"
#include "progression/catalog/game_data.h"
#include "run/time/game_time.h"

namespace quenvald {

void ThwompBehaviorData::Read(RecordReader& in) {
    in.Field("detectionDistance", detectionDistance).AtLeast(0);
    in.Field("mass", mass).Above(0);
    in.Field("upSpeed", upSpeed).Above(0);
    in.Field("delayBeforeUp", delayBeforeUp).AtLeast(0);
    in.Field("cooldownTime", cooldownTime).AtLeast(0);
}

void ThwompBehavior::SetState(ThwompState state) {
    _state = state;
    // The order must match the values of ThwompState, which index this array.
    const std::array hooks{&onReady, &onFall, &onImpact, &onClimb, &onCooldown};
    hooks.at(static_cast<std::size_t>(state))->Raise();
}

void ThwompBehaviorManager::Update() {
    // Unlike the others, a crusher slows with slow motion only once.
    const float step = GameTime::DeltaTime() * GameTime::SimulationSpeed();
    if (step == 0) return;
    ForEach([&](ThwompBehavior& behavior) { Advance(behavior, step * behavior.owner->speedMultiplier); });
}

// A new crusher cannot drop until a full cooldown has passed.
void ThwompBehaviorManager::Registered(ThwompBehavior& behavior) {
    behavior.SetState(ThwompState::Cooldown);
    behavior.pauseTime = behavior.data->cooldownTime;
}

// A state that is entered in this frame also runs in it.
void ThwompBehaviorManager::Advance(ThwompBehavior& behavior, float step) {
    Agent& agent = *behavior.owner;
    Vec3 position = agent.Object().Position();

    if (behavior.State() == ThwompState::Ready) {
        // Only the sideways distance counts: with a detection distance of 30 and the hero at x =
        // 100, it drops anywhere from 70 to 130.
        if (std::abs(position.x - hero->Position().x) > behavior.data->detectionDistance) return;
        // Otherwise the mover would go on changing the position during the drop.
        agent.motionEnabled = false;
        behavior.fallTimer = 0;
        // The height that Climb brings it back to.
        behavior.originY = position.y;
        behavior.velocityY = 0;
        behavior.SetState(ThwompState::Down);
    }
    if (behavior.State() == ThwompState::Down) Fall(behavior, step, position.y);
    // Pause and Cooldown share pauseTime, so entering either must set it afresh.
    if (behavior.State() == ThwompState::Pause) {
        behavior.pauseTime -= step;
        if (behavior.pauseTime < 0) behavior.SetState(ThwompState::Up);
    }
    if (behavior.State() == ThwompState::Up) Climb(behavior, step, position.y);
    if (behavior.State() == ThwompState::Cooldown) {
        behavior.pauseTime -= step;
        if (behavior.pauseTime < 0) behavior.SetState(ThwompState::Ready);
    }
    agent.Object().SetPosition(position);
}

void ThwompBehaviorManager::Fall(ThwompBehavior& behavior, float step, float& y) {
    const float mass = behavior.data->mass;
    behavior.fallTimer += step;
    // Moves by the speed from before this step's gravity, so the first step of a drop goes
    // nowhere. With a step of 0.02, mass 1, gravity 500 and a factor of 1, it leaves a speed of
    // -10, and the second step moves by -0.2.
    y += step * (behavior.velocityY * mass) * dropMovement.Evaluate(behavior.fallTimer);
    behavior.velocityY -= step * (gameData->gravity * mass);

    // The position is the agent's centre, so it rests half its height above the floor.
    const float restingHeight = behavior.owner->collider->WorldSize().y / 2;
    if (y > restingHeight) return;
    y = restingHeight;
    behavior.SetState(ThwompState::Pause);
    behavior.pauseTime = behavior.data->delayBeforeUp;
    onImpact.Raise();
}

void ThwompBehaviorManager::Climb(ThwompBehavior& behavior, float step, float& y) {
    // A step may overshoot, which the next call corrects: from 199 towards 200, a rise of 3 gives
    // 202, and then the height is set to exactly 200 as the cooldown begins.
    if (y < behavior.originY) {
        y += step * behavior.data->upSpeed;
        return;
    }
    behavior.owner->motionEnabled = true;
    behavior.SetState(ThwompState::Cooldown);
    behavior.pauseTime = behavior.data->cooldownTime;
    y = behavior.originY;
}

}  // namespace quenvald
