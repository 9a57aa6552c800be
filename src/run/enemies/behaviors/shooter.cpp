/*
 * Runs each shooter through a timed cycle and launches its projectiles. A bullet shooter goes from
 * Cooldown straight to Shoot, while a laser scope passes through Aim and Lock first. Launched
 * projectiles are kept in a list of their own, apart from the shooters, until their OnDestroy
 * signal or ClearAll sends them back to the pool.
 */
#include "run/enemies/behaviors/shooter.h"

#include "framework/catalog/record_reader.h"
#include "framework/catalog/template_asset.h"
#include "progression/catalog/game_data.h"
#include "run/enemies/projectiles/enemy_projectile.h"
#include "run/hero/hero.h"

namespace quenvald {
namespace {

constexpr int ProjectileDamage = 1;

// Answers whether the state is this one and its time has now run out.
bool RunsOut(ProjectileBehavior& behavior, ProjectileSpawnState state, float step) {
    if (behavior.State() != state) return false;
    behavior.stateTime -= step;
    return behavior.stateTime < 0;
}

void Enter(ProjectileBehavior& behavior, ProjectileSpawnState state, float seconds) {
    // Set before the hooks are raised, so that a listener already finds the new state's time.
    behavior.stateTime = seconds;
    behavior.SetState(state);
}

}  // namespace

void ProjectileBehaviorData::Read(RecordReader& in) {
    in.Choice("spawnMode", spawnMode,
              {{"Bullet", ProjectileSpawnMode::Bullet}, {"LaserScope", ProjectileSpawnMode::LaserScope}});
    in.Field("cooldownTime", cooldownTime).Above(0);
    in.Field("aimTime", aimTime).AtLeast(0);
    in.Field("lockTime", lockTime).AtLeast(0);
    in.Field("projectileTemplate", projectileTemplate).Required();
    in.Field("motionData", motionData).Required();
    in.Field("damageMultiplier", damageMultiplier);
}

void ProjectileBehavior::SetState(ProjectileSpawnState state) {
    _state = state;
    // The order must match the values of ProjectileSpawnState, which index this array.
    const std::array hooks{&onCooldown, &onAim, &onLock, &onProjectile};
    hooks.at(static_cast<std::size_t>(state))->Raise();
}

void ProjectileBehaviorManager::SpawnProjectile(ProjectileBehavior& behavior) {
    auto& projectile = _pool.GetInstance(behavior.data->projectileTemplate->Recipe()).Get<EnemyProjectile>();
    const Vec3 start = (behavior.spawnLocator ? *behavior.spawnLocator : behavior.Object()).Position();
    projectile.Object().SetPosition(start);

    const EnemyProjectileMotionData* motionData = behavior.data->motionData;
    projectile.motionData = motionData;
    projectile.worldBounds = IntVec2(gameData->stageWidth, gameData->stageHeight);

    const EnemyProjectileMotion* motion = &_straightMotion;
    // The locked position only counts for motion data that is neither straight nor homing.
    // Straight data brings its own direction, and a homing projectile sets out towards where the
    // hero is now.
    Vec2 way = behavior.targetPosition - start;
    if (const auto* straight = dynamic_cast<const StraightProjectileMotionData*>(motionData)) {
        way = straight->direction;
    } else if (dynamic_cast<const HomingProjectileMotionData*>(motionData)) {
        motion = &_homingMotion;
        way = target->Object().Position() - start;
    }
    // One without a direction would hang in the air for ever.
    projectile.direction = Normalized(way) == Vec2(0) ? Vec3(0, -1, 0) : Vec3(Normalized(way), 0);

    projectile.Initialize(*motion, target->Object(), ProjectileDamage);
    projectile.OnDestroy.Subscribe(*this, &ProjectileBehaviorManager::DestroyProjectile);
    projectile.OnHit.Subscribe(*this, &ProjectileBehaviorManager::OnHit);
    _inFlight.push_back(&projectile);
    onSpawnProjectile.Raise();
}

void ProjectileBehaviorManager::DestroyProjectile(EnemyProjectile& enemyProjectile) {
    // Doubles as a guard: a projectile that is no longer in flight is not put into the pool again.
    if (std::erase(_inFlight, &enemyProjectile) == 0) return;
    enemyProjectile.OnDestroy.UnsubscribeAll(*this);
    enemyProjectile.OnHit.UnsubscribeAll(*this);
    _pool.PutInstance(enemyProjectile.Object());
}

void ProjectileBehaviorManager::ClearAll() {
    BehaviorManagerOf::ClearAll();
    // DestroyProjectile takes the entry out of the list, which is what ends this loop.
    while (!_inFlight.empty()) {
        DestroyProjectile(*_inFlight.back());
    }
}

// The target must be set before this runs, as it is dereferenced here.
void ProjectileBehaviorManager::Created() {
    _homingMotion.targetTransform = &target->Object();
}

void ProjectileBehaviorManager::Update() {
    const float step = EnemyStep();
    ForEach([&](ProjectileBehavior& behavior) { Advance(behavior, step * behavior.owner->speedMultiplier); });
}

// A new shooter waits out a full cooldown before its first shot. This also replaces whatever state
// a reused object was left in.
void ProjectileBehaviorManager::Registered(ProjectileBehavior& behavior) {
    Enter(behavior, ProjectileSpawnState::Cooldown, behavior.data->cooldownTime);
}

// A state that is entered in this frame also runs in it.
void ProjectileBehaviorManager::Advance(ProjectileBehavior& behavior, float step) {
    using enum ProjectileSpawnState;
    const ProjectileBehaviorData& data = *behavior.data;

    // The same step is charged to each state passed in the frame, and overshoot is dropped: with
    // 0.01 seconds of cooldown left, a step of 0.02 and an aim time of 0.5, the frame ends in Aim
    // with 0.48 left.
    if (RunsOut(behavior, Cooldown, step)) {
        // For a bullet the aim time has no effect, since Shoot is left again below in this same
        // call.
        Enter(behavior, data.spawnMode == ProjectileSpawnMode::LaserScope ? Aim : Shoot, data.aimTime);
    }
    if (RunsOut(behavior, Aim, step)) {
        // Taken once, as aiming ends, so the hero can still step away during the lock.
        behavior.targetPosition = target->Object().Position();
        Enter(behavior, Lock, data.lockTime);
    }
    if (RunsOut(behavior, Lock, step)) behavior.SetState(Shoot);
    if (behavior.State() == Shoot) {
        SpawnProjectile(behavior);
        Enter(behavior, Cooldown, data.cooldownTime);
    }
}

void ProjectileBehaviorManager::OnHit(int damage) {
    target->Hit(static_cast<float>(damage));
}

}  // namespace quenvald
