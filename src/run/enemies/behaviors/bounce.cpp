/*
 * Moves the bouncers under gravity and turns their rotation targets. Touching the floor sets the
 * upward speed to a fixed value instead of reflecting the fall, so the height of a bounce does not
 * depend on the drop before it.
 */
#include "run/enemies/behaviors/bounce.h"

#include "framework/catalog/record_reader.h"
#include "progression/catalog/game_data.h"
#include "run/time/game_time.h"

namespace quenvald {

void BounceBehaviorData::Read(RecordReader& in) {
    in.Field("mass", mass).Above(0);
    in.Field("horizontalSpeed", horizontalSpeed).AtLeast(0);
    in.Field("bounciness", bounciness).AtLeast(0);
    in.Field("rotationSpeed", rotationSpeed);
}

void BounceBehaviorManager::Update() {
    const float step = EnemyStep();
    if (step == 0) return;
    const float slowMotion = GameTime::TimeScale();

    ForEach([&](BounceBehavior& behavior) {
        Agent& agent = *behavior.owner;
        // Off while something else moves the agent, such as a crusher's drop. The vertical speed
        // is kept for when it resumes.
        if (!agent.motionEnabled) return;
        Move(behavior, step * agent.speedMultiplier);

        if (SceneObject* target = agent.rotationTarget) {
            const float turn = behavior.data->rotationSpeed * static_cast<float>(agent.rotationDirection);
            // The turn goes by frames, not by elapsed time: 2.5 degrees at a time scale of 0.5
            // make 1.25 in this frame.
            const float angle = target->LocalRotation() + turn * slowMotion * agent.speedMultiplier;
            target->SetLocalRotation(std::fmod(angle, 360.0f));
        }
    });
}

void BounceBehaviorManager::Move(BounceBehavior& behavior, float step) {
    Agent& agent = *behavior.owner;
    const BounceBehaviorData& data = *behavior.data;
    const Vec2 size = agent.collider->WorldSize();
    Vec3 position = agent.Object().Position();

    // Mass scales both the movement and the pull. With a step of 0.02, mass 0.5, speed 100 and
    // gravity 200, it rises by 1 and the speed drops to 98.
    position.y += step * (behavior.velocityY * data.mass);
    behavior.velocityY -= step * (gameData->gravity * data.mass);
    if (position.y - size.y / 2 <= 0) {
        position.y = size.y / 2;
        behavior.velocityY = data.bounciness;
        behavior.onBounce.Raise();
        onBounce.Raise(size.y / 2);
    }

    position.x += step * (agent.direction.x * data.horizontalSpeed);
    if (StopAtWalls(position.x, size.x, gameData->stageWidth)) agent.direction.x = -agent.direction.x;
    agent.Object().SetPosition(position);
}

// The behaviour stays on the pooled object and is found again at the next registration, so an old
// speed would carry over into its next life.
void BounceBehaviorManager::Removed(BounceBehavior& behavior) {
    behavior.velocityY = 0;
    behavior.owner->motionEnabled = false;
}

}  // namespace quenvald
