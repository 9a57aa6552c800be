#pragma once

#include "framework/catalog/data_asset.h"
#include "platform/core/math.h"

namespace quenvald {

class EnemyProjectile;
class SceneObject;

class EnemyProjectileMotionData : public DataAsset {
public:
    // In units a physics step; for a homing projectile, in units a second.
    float speed = 0;

    void Read(RecordReader& in) override;
};

class StraightProjectileMotionData final : public EnemyProjectileMotionData {
public:
    Vec2 direction{0};

    void Read(RecordReader& in) override;
};

// Straight at the point that a laser scope has locked on to.
class AimProjectileMotionData final : public EnemyProjectileMotionData {};

class HomingProjectileMotionData final : public EnemyProjectileMotionData {
public:
    // In radians a second.
    float rotationSpeed = 1;
    // At this height it stops steering, so a hero who moves at the last moment is missed.
    float followThreshold = 10;

    void Read(RecordReader& in) override;
};

// Moves a projectile by one physics step. All projectiles share one of each kind.
class EnemyProjectileMotion {
public:
    virtual ~EnemyProjectileMotion() = default;
    virtual void Update(EnemyProjectile& enemyProjectile) const = 0;
};

class StraightProjectileMotion final : public EnemyProjectileMotion {
public:
    void Update(EnemyProjectile& enemyProjectile) const override;
};

// It turns the projectile's x axis along its way.
class HomingProjectileMotion final : public EnemyProjectileMotion {
public:
    const SceneObject* targetTransform = nullptr;

    void Update(EnemyProjectile& enemyProjectile) const override;
};

}  // namespace quenvald
