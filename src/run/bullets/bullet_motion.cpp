/*
 * Advances a weapon's bullets by one frame in three ways: straight flight, a trip to the stage's
 * edge and back, and a lob under gravity. The updates walk the shared list by index from its end,
 * skip the gaps in it, and hand a finished bullet to CompleteMotion, whose listeners decide what
 * becomes of it. The first two scale a per-frame velocity by GameTime::StepScale, while the lob
 * integrates over GameTime::DeltaTime.
 */
#include "run/bullets/bullet_motion.h"

#include "platform/time/time.h"
#include "progression/catalog/game_data.h"
#include "run/time/game_time.h"

namespace quenvald {
namespace {

// A lobbed bullet whose direction has more x than this counts as spread.
constexpr float StraightUpTolerance = 0.05f;

void Place(Bullet& bullet, Vec3 position) {
    bullet.Orient();
    bullet.Object().SetPosition(position);
}

Vec3 StepAhead(Bullet& bullet, float step) {
    const Vec3 position = bullet.Object().Position() + bullet.direction * step;
    Place(bullet, position);
    return position;
}

// The bottom edge is left out because the callers differ there: the straight flight adds its own
// lower bound, and the boomerang does not turn at the bottom.
bool IsPastTopOrSides(Vec3 position, const GameData& gameData) {
    return position.y > gameData.stageHeight || position.x < 0 || position.x > gameData.stageWidth;
}

}  // namespace

void ClassicBulletMotion::Update() {
    const float step = _motionData.velocity * GameTime::StepScale();
    for (std::size_t i = activeBullets.size(); i-- > 0;) {
        if (!activeBullets[i]) continue;
        Bullet& bullet = *activeBullets[i];
        const Vec3 position = StepAhead(bullet, step);
        // The lower bound is a full stage height below zero: with a height of 16, a falling bullet
        // flies on until y is under -16.
        if (IsPastTopOrSides(position, gameData) || position.y < -gameData.stageHeight || !bullet.Active()) {
            CompleteMotion(bullet);
        }
    }
}

void BoomerangBulletMotion::Update() {
    const float step = _motionData.velocity * GameTime::StepScale();
    // Returning bullets go first, so one that turns round in MoveOutgoing starts for home on the
    // next frame and does not move twice in this one.
    MoveReturning(step);
    MoveOutgoing(step);
}

void BoomerangBulletMotion::MoveReturning(float step) {
    const Vec2 home = _source.Position();
    for (Bullet*& bullet : _returningBullets) {
        const Vec2 position = bullet->Object().Position();
        const float distance = glm::distance(position, home);
        // Catching comes before the division below, which therefore never sees a distance of zero.
        if (distance <= CatchDistance) {
            // The slot is emptied before the signal goes out, so the list no longer points to a
            // bullet that has been handed over. The erase after the loop closes the gaps.
            CompleteMotion(*std::exchange(bullet, nullptr));
        } else {
            // A step of 20 at a distance of 200 covers a tenth of the way home. The cap at 1 keeps
            // a long step from overshooting.
            Place(*bullet, {Lerp(position, home, std::min(step / distance, 1.0f)), 0});
        }
    }
    std::erase(_returningBullets, nullptr);
}

void BoomerangBulletMotion::MoveOutgoing(float step) {
    for (std::size_t i = activeBullets.size(); i-- > 0;) {
        if (!activeBullets[i]) continue;
        Bullet& bullet = *activeBullets[i];
        // The flag is tested first because StepAhead moves the bullet as a side effect, and a
        // returning one must not also be pushed outwards.
        if (bullet.isReturning || !IsPastTopOrSides(StepAhead(bullet, step), gameData)) continue;
        bullet.isReturning = true;
        _returningBullets.push_back(&bullet);
    }
}

void PhysicsBulletMotion::OnCreateBullet(Bullet& bullet) {
    // The multiplier acts after normalising, so it widens the spread without changing the climb:
    // direction (0.6, 0.8) with impulse 10 and multiplier 2 gives (12, 8).
    const Vec3 impulse = Normalized(bullet.direction) * _motionData.impulseVelocity;
    bullet.velocity = {impulse.x * _motionData.spreadVelocityXMultiplier, impulse.y};
}

void PhysicsBulletMotion::Update() {
    const float weightedTime = GameTime::DeltaTime() * _motionData.mass;
    for (std::size_t i = activeBullets.size(); i-- > 0;) {
        if (activeBullets[i]) Move(*activeBullets[i], weightedTime);
    }
}

void PhysicsBulletMotion::Move(Bullet& bullet, float weightedTime) {
    const Vec3 position = bullet.Object().Position() + Vec3(bullet.velocity * weightedTime, 0);
    // The floor is tested before the lifetime, so a bullet that meets both ends without
    // LifeTimeExpired.
    if (position.y <= 0) {
        CompleteMotion(bullet);
    } else if (bullet.lifetime >= _motionData.bulletLifeTime) {
        bullet.LifeTimeExpired();
        CompleteMotion(bullet);
    } else {
        const float damp = std::abs(bullet.direction.x) > StraightUpTolerance ? _motionData.spreadVerticalDamp : 1;
        bullet.velocity -= Vec2(1, gameData.gravity / damp) * weightedTime;
        // Lifetime counts plain time, so mass changes how far a bullet gets but not how long it
        // may fly.
        bullet.lifetime += Time::DeltaTime();
        Place(bullet, position);
    }
}

}  // namespace quenvald
