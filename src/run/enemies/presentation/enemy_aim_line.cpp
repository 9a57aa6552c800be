/*
 * Moves a shooter's reticle, line and barrel through its aim, lock and shot. While following,
 * LateUpdate takes the hero's position as the target anew each frame; after a lock it keeps the
 * stored one. The points are passed in world space, but the line is kept in local space and has to
 * be converted.
 */
#include "run/enemies/presentation/enemy_aim_line.h"

#include "platform/animation/animator.h"
#include "platform/effects/line_renderer.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "run/hero/hero.h"

namespace quenvald {
namespace {

// The share of the way to its aim that the barrel would turn in a second.
constexpr float BarrelAgility = 14;

}  // namespace

void EnemyAimLine::Show() {
    lineRender->SetComponentEnabled(true);
    if (reticle) reticle->SetActive(true);
    animator->Play(ShowClip);
}

void EnemyAimLine::Hide() {
    _followPlayer = false;
    lineRender->SetComponentEnabled(false);
    if (reticle) reticle->SetActive(false);
}

void EnemyAimLine::FollowPlayer() {
    _followPlayer = true;
    if (reticle) reticle->SetActive(true);
    TargetPlayer();
}

void EnemyAimLine::UpdateTargetPosition(Vec3 position) {
    _target = position;
    lineRender->points[1] = lineRender->Object().WorldToLocal(position);
    if (reticle) reticle->SetPosition(position);
}

void EnemyAimLine::OnAim() {
    // Hide comes first because it clears the follow flag that FollowPlayer sets.
    Hide();
    FollowPlayer();
}

void EnemyAimLine::OnLock() {
    Show();
    // One last reading of the hero's position fixes the target before following stops.
    TargetPlayer();
    _followPlayer = false;
}

void EnemyAimLine::OnShoot() {
    animator->Play(ShootClip);
}

void EnemyAimLine::Created() {
    if (!lineRender) lineRender = &Object().Get<LineRenderer>();
    lineRender->useWorldSpace = false;
    lineRender->points.resize(2, Vec3(0));
}

void EnemyAimLine::Enabled() {
    if (hideOnSpawn) Hide();
}

void EnemyAimLine::LateUpdate() {
    lineRender->style.width = lineWidth;
    if (barrel) TurnBarrel();
    if (_followPlayer) {
        TargetPlayer();
    } else if (lineRender->IsComponentEnabled()) {
        // The local end point would travel along with the shooter, so it is worked out again from
        // the fixed world target.
        UpdateTargetPosition(_target);
    }
}

void EnemyAimLine::TargetPlayer() {
    if (!_player) {
        if (const Hero* hero = FindComponent<Hero>()) _player = hero->Object();
    }
    if (_player) UpdateTargetPosition(_player->Position());
}

void EnemyAimLine::TurnBarrel() {
    const Vec3 way = _target - barrel->Position();
    const bool isAiming = _followPlayer || lineRender->IsComponentEnabled();
    // Measured from straight down: a way of (0, -1) gives 0 degrees, (1, 0) gives 90.
    const float wanted = isAiming ? Degrees(std::atan2(way.x, -way.y)) : 0;
    // At 60 frames a second each frame covers 14/60, about 0.23, of the angle that is left.
    barrel->SetRotation(Lerp(barrel->Rotation(), wanted, BarrelAgility * Time::DeltaTime()));
}

}  // namespace quenvald
