/*
 * Keeps two factors in one record per application and multiplies the frame's time by the first;
 * the second is only stored and handed out here.
 */
#include "run/time/game_time.h"

#include "platform/app/per_application.h"
#include "platform/time/time.h"

namespace quenvald::GameTime {
namespace {

struct Factors {
    float timeScale = 1;
    float simulationSpeed = 1;
};

}  // namespace

float DeltaTime() {
    return Time::DeltaTime() * TimeScale();
}

float TimeScale() {
    return PerApplication<Factors>().timeScale;
}

void ChangeTimeScale(float value) {
    PerApplication<Factors>().timeScale = value;
}

float StepScale() {
    // At a time scale of 0.5 this gives 0.5 however long the frame is, since the frame's length is
    // only tested.
    return Time::DeltaTime() > 0 ? TimeScale() : 0;
}

float SimulationSpeed() {
    return PerApplication<Factors>().simulationSpeed;
}

void SetSimulationSpeed(float value) {
    PerApplication<Factors>().simulationSpeed = value;
}

void Reset() {
    PerApplication<Factors>() = {};
}

}  // namespace quenvald::GameTime
