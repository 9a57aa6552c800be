#pragma once

// The fight's own clock. Slow motion slows it and leaves menus, tweens and timed waits alone. Each run starts with both
// of its factors at 1.
namespace quenvald::GameTime {

// The frame's scaled time, slowed by slow motion.
float DeltaTime();

// The slow-motion factor.
float TimeScale();
void ChangeTimeScale(float value);

// The factor on a speed that is given per frame: the slow-motion factor, or 0 while the frame clock stands still.
float StepScale();

// How fast the enemies move at this difficulty or on this floor. Only their movers apply it.
float SimulationSpeed();
void SetSimulationSpeed(float value);

void Reset();

}  // namespace quenvald::GameTime
