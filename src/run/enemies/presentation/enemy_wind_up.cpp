/*
 * Gives one warning for each arming, once stateTime is down to warningSeconds.
 */
#include "run/enemies/presentation/enemy_wind_up.h"

#include "run/enemies/behaviors/shooter.h"

namespace quenvald {

void EnemyWindUp::Arm() {
    _isArmed = shooter->data->spawnMode == ProjectileSpawnMode::Bullet;
}

void EnemyWindUp::LateUpdate() {
    if (!_isArmed || shooter->stateTime > warningSeconds) return;
    // Comes before the signal, so that a listener may arm it again.
    Disarm();
    onWindUp.Raise();
}

}  // namespace quenvald
