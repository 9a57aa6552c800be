/*
 * Flies agents at a constant speed along each axis, and reverses the part of the direction whose
 * wall was met.
 */
#include "run/enemies/behaviors/linear_motion.h"

#include "framework/catalog/record_reader.h"
#include "progression/catalog/game_data.h"

namespace quenvald {

void LinearMotionBehaviorData::Read(RecordReader& in) {
    in.Field("speed", speed);
}

void LinearMotionBehaviorManager::Update() {
    const float step = EnemyStep();
    if (step == 0) return;

    ForEach([&](const LinearMotionInfo& info) {
        Agent& agent = *info.owner;
        if (!agent.motionEnabled) return;

        const Vec2 size = agent.collider->WorldSize();
        Vec3 position = agent.Object().Position();
        // Multiplied axis by axis: speed (60, 30), direction (-1, 1) and a step of 0.5 give a move
        // of (-30, 15).
        position += agent.direction * Vec3(info.data->speed, 0) * (step * agent.speedMultiplier);
        // The axes are tested apart, so a corner reverses both.
        if (StopAtWalls(position.x, size.x, gameData->stageWidth)) agent.direction.x = -agent.direction.x;
        if (StopAtWalls(position.y, size.y, gameData->stageHeight)) agent.direction.y = -agent.direction.y;
        agent.Object().SetPosition(position);
    });
}

}  // namespace quenvald
