/*
 * Turns a live fight into the late, imperfect picture that the bot acts on. Look records the
 * living enemies, the shots in flight and the locked spots, gives each thing a velocity by
 * comparing it with the newest stored glance, and then hands out the oldest one it keeps.
 * PositionAfter carries such a sighting forward in time, so callers can make up for the delay
 * themselves.
 */
#include "playtest/bot/eyes.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/world.h"
#include "progression/catalog/game_data.h"
#include "run/arena/arena.h"
#include "run/context/base_game_context.h"
#include "run/enemies/agent_manager.h"
#include "run/enemies/behaviors/bounce.h"
#include "run/enemies/behaviors/shooter.h"
#include "run/enemies/behaviors/thwomp.h"
#include "run/enemies/projectiles/enemy_projectile.h"
#include "run/time/game_time.h"

namespace quenvald {
namespace {

// 6 / 60 = 0.1 s. Speeds are divided by this constant and not by measured time, so they are right
// only if Look is called at exactly that interval.
constexpr float GlanceSeconds = Eyes::FramesPerGlance / 60.0f;
// Nothing moves this fast: it is another enemy in the same pooled object.
constexpr float ImpossibleSpeed = 1200;

// A straight way, folded between two walls.
float Folded(float value, float low, float high) {
    // Needs high above low. Between 10 and 110, a value of 130 has travelled 120 and folds to 110
    // - |120 - 100| = 90; a value of -5 folds to 25.
    const float span = high - low;
    const float travelled = std::fmod(std::abs(value - low), 2 * span);
    return high - std::abs(travelled - span);
}

// The height above its lowest point of something that falls and rebounds.
float BouncingHeight(float height, float speed, float gravity, float rebound, float seconds) {
    // The later root of the fall equation. From height 100 at rest with gravity 200 it is 200 /
    // 200 = 1 s. Height is held at zero or more to keep the root real, and gravity must be above
    // zero.
    const float landing = (speed + std::sqrt(speed * speed + 2 * gravity * std::max(height, 0.0f))) / gravity;
    if (seconds <= landing) return height + (speed - gravity * seconds / 2) * seconds;
    // Only one rebound is followed; after it the thing counts as lying on the floor.
    const float since = seconds - landing;
    return std::max((rebound - gravity * since / 2) * since, 0.0f);
}

Sighting SeeShape(const Collider& collider) {
    const Rect bounds = collider.Bounds();
    return {.object = &collider.Object(), .position = bounds.Centre(), .radius = bounds.Width() / 2};
}

void SeeLockOn(const Agent& agent, std::vector<MarkedSpot>& spots) {
    const auto* shooter = agent.Object().Find<ProjectileBehavior>();
    if (!shooter || shooter->State() != ProjectileSpawnState::Lock) return;

    const float distance = glm::distance(agent.Object().Position(), shooter->targetPosition);
    const float flight = distance / (shooter->data->motionData->speed * 60);
    spots.push_back({shooter->targetPosition.x, shooter->stateTime + flight});
}

}  // namespace

Vec2 Sighting::PositionAfter(float seconds) const {
    const Vec2 straight = position + velocity * seconds;
    if (!isEnemy) return straight;

    const float x = Folded(straight.x, radius, Arena::Width - radius);
    // Without gravity an enemy turns at all four edges; with it, only the sides fold and the floor
    // is left to BouncingHeight.
    if (gravity <= 0) return {x, Folded(straight.y, radius, Arena::Height - radius)};
    return {x, radius + BouncingHeight(position.y - radius, velocity.y, gravity, rebound, seconds)};
}

Eyes::Eyes(const BaseGameContext& run) : _run(run), _shots(*FindComponent<ProjectileBehaviorManager>()) {}

const Glance& Eyes::Look() {
    Glance glance;
    for (const Agent* agent : _run.agentManager->agents.Items()) {
        if (agent->IsDead()) continue;
        glance.things.push_back(SeeEnemy(*agent));
        SeeLockOn(*agent, glance.markedSpots);
    }
    for (const EnemyProjectile* shot : _shots.InFlight()) {
        glance.things.push_back(SeeShape(*shot->collider));
    }
    // Must come before the push: afterwards the newest glance would be this one, and each thing
    // would be compared with itself.
    for (Sighting& thing : glance.things) {
        JudgeVelocity(thing);
    }

    _glances.push_back(std::move(glance));
    while (std::ssize(_glances) > GlancesLate + 1) {
        _glances.pop_front();
    }
    // After a start or Forget, empty glances fill the front, so the first two looks answer nothing
    // and the third answers the first. The returned reference holds until the next Look or Forget.
    while (std::ssize(_glances) < GlancesLate + 1) {
        _glances.emplace_front();
    }
    return _glances.front();
}

Sighting Eyes::SeeEnemy(const Agent& agent) const {
    Sighting enemy = SeeShape(*agent.collider);
    enemy.isEnemy = true;
    enemy.carriesAbility = agent.agentData->isAbilityAgent;
    enemy.hpRatio = agent.HpRatio();

    const float pace = GameTime::SimulationSpeed() * agent.speedMultiplier;
    // Pace scales time, so it enters an acceleration squared and the rebound speed once. At half
    // pace gravity is a quarter and rebound a half, which leaves the height of a bounce unchanged.
    const auto fallWith = [&](float mass) { enemy.gravity = _run.gameData->gravity * mass * mass * pace * pace; };
    const auto* bouncer = dynamic_cast<const BounceBehaviorData*>(agent.agentData->motionBehaviorData);
    if (bouncer && agent.motionEnabled) {
        fallWith(bouncer->mass);
        enemy.rebound = bouncer->bounciness * bouncer->mass * pace;
    }
    const auto* crusher = agent.Object().Find<ThwompBehavior>();
    if (crusher && crusher->State() == ThwompState::Down) fallWith(crusher->data->mass);
    return enemy;
}

void Eyes::JudgeVelocity(Sighting& thing) const {
    if (_glances.empty()) return;
    const std::vector<Sighting>& before = _glances.back().things;
    const auto last = std::ranges::find(before, thing.object, &Sighting::object);
    // Something first seen now has nothing to compare with and keeps velocity zero.
    if (last == before.end()) return;

    const Vec2 average = (thing.position - last->position) / GlanceSeconds;
    // The average is the speed halfway between two looks, so half a glance of falling is taken off
    // to get the speed now: with gravity 400, 20 units a second.
    if (glm::length(average) < ImpossibleSpeed) thing.velocity = average - Vec2(0, thing.gravity * GlanceSeconds / 2);
}

}  // namespace quenvald
