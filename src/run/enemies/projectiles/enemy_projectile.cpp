/*
 * Flies an enemy's shot and decides when it ends. Initialize must come before the first
 * FixedUpdate, which moves the shot through the shared motion and then tests the arena's edges. A
 * block, the target or an edge leads to Destroy, which signals the looks first and the owner
 * after.
 */
#include "run/enemies/projectiles/enemy_projectile.h"

#include "run/arena/layers.h"

namespace quenvald {

void EnemyProjectile::Initialize(const EnemyProjectileMotion& motion, const SceneObject& target, int damageValue) {
    _motion = &motion;
    _target = &target;
    _damageValue = damageValue;
    onSpawn.Raise();
}

void EnemyProjectile::Destroy() {
    if (!IsActiveAndEnabled()) return;
    onDeactivate.Raise();
    OnDestroy.Raise(*this);
}

void EnemyProjectile::FixedUpdate() {
    _motion->Update(*this);

    // It leaves by the sides only when it is well out of sight.
    const Vec3 at = Object().Position();
    const Vec2 size = collider->WorldSize();
    // With a size of 12, a shot goes at x = -12 but already at y = 6.
    const bool isBeside = at.x + size.x <= 0 || at.x - size.x >= static_cast<float>(worldBounds.x);
    const bool isAtFloorOrCeiling = at.y - size.y / 2 <= 0 || at.y + size.y / 2 >= static_cast<float>(worldBounds.y);
    if (isBeside || isAtFloorOrCeiling) Destroy();
}

void EnemyProjectile::TriggerEntered(Collider& other) {
    if (LayerUtils::CompareLayer(blockLayer, other.Layer())) {
        Destroy();
    } else if (&other.Object() == _target) {
        // The hit is reported while the shot is still active, before Destroy signals its end.
        OnHit.Raise(_damageValue);
        Destroy();
    }
}

}  // namespace quenvald
