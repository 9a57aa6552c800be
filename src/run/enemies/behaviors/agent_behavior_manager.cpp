/*
 * Gives enemy movers and shooters their frame step, and holds the movers between the walls.
 */
#include "run/enemies/behaviors/agent_behavior_manager.h"

#include "run/time/game_time.h"

namespace quenvald {

float EnemyStep() {
    return GameTime::DeltaTime() * GameTime::SimulationSpeed() * GameTime::TimeScale();
}

// For a size of 20 and a far wall at 100, the centre stays within 10 and 90.
bool StopAtWalls(float& centre, float size, float farWall) {
    if (centre - size / 2 <= 0) {
        centre = size / 2;
    } else if (farWall <= centre + size / 2) {
        centre = farWall - size / 2;
    } else {
        return false;
    }
    return true;
}

}  // namespace quenvald
