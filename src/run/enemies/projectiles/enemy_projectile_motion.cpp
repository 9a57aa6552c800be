/*
 * Reads the numbers of projectile motions and moves projectiles by them, one physics step at a
 * time. The motions hold nothing of a single shot: heading and speed come from the projectile
 * itself, and homing writes the new heading back to it.
 */
#include "run/enemies/projectiles/enemy_projectile_motion.h"

#include "framework/catalog/record_reader.h"
#include "platform/time/time.h"
#include "run/enemies/projectiles/enemy_projectile.h"
#include "run/time/game_time.h"

namespace quenvald {

void EnemyProjectileMotionData::Read(RecordReader& in) {
    in.Field("speed", speed).Above(0);
}

void StraightProjectileMotionData::Read(RecordReader& in) {
    EnemyProjectileMotionData::Read(in);
    in.Field("direction", direction).Required();
}

void HomingProjectileMotionData::Read(RecordReader& in) {
    EnemyProjectileMotionData::Read(in);
    in.Field("rotationSpeed", rotationSpeed).AtLeast(0);
    in.Field("followThreshold", followThreshold);
}

void StraightProjectileMotion::Update(EnemyProjectile& enemyProjectile) const {
    SceneObject& object = enemyProjectile.Object();
    // No step length here, since this speed is already per physics step; only the game's time
    // scale slows it.
    object.SetPosition(object.Position() + enemyProjectile.direction * enemyProjectile.Speed() * GameTime::TimeScale());
}

void HomingProjectileMotion::Update(EnemyProjectile& enemyProjectile) const {
    // A homing motion must be paired with homing data, as the cast does not check.
    const auto& data = static_cast<const HomingProjectileMotionData&>(*enemyProjectile.motionData);
    const float seconds = FixedStep * GameTime::TimeScale();
    SceneObject& object = enemyProjectile.Object();
    Vec3& direction = enemyProjectile.direction;

    if (object.Position().y > data.followThreshold) {
        const Vec3 toTarget = targetTransform->Position() - object.Position();
        const float heading = std::atan2(direction.y, direction.x);
        // Takes the shorter way round. From a heading of 170 degrees to a target at -170, the
        // plain difference is -340, and the remainder makes it 20.
        const float error = std::remainder(std::atan2(toTarget.y, toTarget.x) - heading, 2 * Pi);
        const float mostTurn = data.rotationSpeed * seconds;
        const float turned = heading + std::clamp(error, -mostTurn, mostTurn);
        direction = {std::cos(turned), std::sin(turned), 0};
        object.SetRotation(Degrees(turned));
    }
    object.SetPosition(object.Position() + direction * data.speed * seconds);
}

}  // namespace quenvald
