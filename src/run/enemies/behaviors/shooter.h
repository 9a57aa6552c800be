#pragma once

#include "framework/pools/scene_object_pool_group.h"
#include "run/enemies/behaviors/agent_behavior_manager.h"
#include "run/enemies/projectiles/enemy_projectile.h"
#include "run/enemies/projectiles/enemy_projectile_motion.h"

namespace quenvald {

// A laser scope aims, locks on to where the hero stands, waits, and only then fires.
enum class ProjectileSpawnMode { Bullet = 0, LaserScope = 1 };
enum class ProjectileSpawnState { Cooldown = 0, Aim = 1, Lock = 2, Shoot = 3 };

class ProjectileBehaviorData final : public CustomBehaviorData {
public:
    ProjectileSpawnMode spawnMode = ProjectileSpawnMode::Bullet;
    float cooldownTime = 0;
    float aimTime = 0;
    float lockTime = 0;
    const ProjectileTemplateAsset* projectileTemplate = nullptr;
    const EnemyProjectileMotionData* motionData = nullptr;
    // Without effect: every projectile carries 1 damage, which the stage multiplies.
    float damageMultiplier = 0;

    void Read(RecordReader& in) override;
};

class ProjectileBehavior final : public AgentBehavior {
public:
    // One for entering each state, in their order.
    Signal<> onCooldown;
    Signal<> onAim;
    Signal<> onLock;
    Signal<> onProjectile;

    // Where the projectile starts; the agent itself when null.
    SceneObject* spawnLocator = nullptr;
    const ProjectileBehaviorData* data = nullptr;
    // The seconds left in the present state.
    float stateTime = 0;
    Vec3 targetPosition{0};

    ProjectileSpawnState State() const { return _state; }
    void SetState(ProjectileSpawnState state);

private:
    ProjectileSpawnState _state = ProjectileSpawnState::Cooldown;
};

// Runs every shooter's cycle and owns the projectiles, which outlive their shooters.
class ProjectileBehaviorManager final : public BehaviorManagerOf<ProjectileBehavior> {
public:
    Signal<> onSpawnProjectile;
    Hero* target = nullptr;

    void SpawnProjectile(ProjectileBehavior& behavior);
    // Back to its pool, without its hooks.
    void DestroyProjectile(EnemyProjectile& enemyProjectile);
    // In the order of their launch.
    const std::vector<EnemyProjectile*>& InFlight() const { return _inFlight; }
    SceneObjectPoolGroup& PoolGroup() { return _pool; }

    void ClearAll() override;
    void Created() override;
    void Update() override;

private:
    void Registered(ProjectileBehavior& behavior) override;
    void Advance(ProjectileBehavior& behavior, float step);
    void OnHit(int damage);

    SceneObjectPoolGroup _pool{"SceneObjectPoolGroup"};
    std::vector<EnemyProjectile*> _inFlight;
    StraightProjectileMotion _straightMotion;
    HomingProjectileMotion _homingMotion;
};

}  // namespace quenvald
