/*
 * Small components that move, detach, clean up or destroy visual objects. Each works alone, from
 * the scene's callbacks or from direct calls. Unparenter keeps the parent it had at creation, so
 * that CenterOffsetY can go back to it.
 */
#include "run/drops/visual_utilities.h"

#include "platform/effects/line_renderer.h"
#include "platform/effects/trail_renderer.h"
#include "run/enemies/projectiles/enemy_projectile.h"
#include "run/time/game_time.h"

namespace quenvald {

void DownMotion::Update() {
    const Vec3 position = Object().Position() - Vec3(0, speed * GameTime::StepScale(), 0);
    Object().SetPosition(position);
    // Tests the lower edge: a collider 10 high is destroyed once its object is at height 5 or
    // below.
    if (position.y - collider->WorldSize().y / 2 <= 0) enemyProjectile->Destroy();
}

void Unparenter::Created() {
    if (unparentAtCreation) Unparent();
    if (disableAtCreation) Object().SetActive(false);
    _initParent = Object().Parent();
}

void Unparenter::Enabled() {
    if (autoDisable) CallAfter(autoDisableDelay, [this] { DelayedDisable(); });
}

void Unparenter::Started() {
    if (unparentAtStart) Unparent();
}

void Unparenter::UnparentAndActivate() {
    Unparent();
    Object().SetActive(true);
}

void Unparenter::Recenter(const SceneObject& target) {
    Unparent();
    Object().SetPosition(target.Position());
}

void Unparenter::RecenterAndActivate(const SceneObject& target) {
    Recenter(target);
    Object().SetActive(true);
}

void Unparenter::CenterOffsetY(float yPos) {
    if (_initParent) Object().SetParent(_initParent.Get());
    Object().SetLocalPosition(Vec3(0));
    // Added to the world position after centring, so that the parent's rotation and scale do not
    // bend or stretch the offset.
    Object().SetPosition(Object().Position() + Vec3(0, yPos, 0));
}

void TimedDestroy::Enabled() {
    CallAfter(destroyAfter, [this] { Object().Destroy(); });
}

void ClearTrailOnDeactivate::Disabled() {
    if (trail) trail->Clear();
}

void LineRendererUpdatePoints::Update() {
    // Both ends are read anew each frame. If either object is gone, the line keeps its last
    // points.
    if (pointA && pointB) line->points.assign({pointA->Position(), pointB->Position()});
}

}  // namespace quenvald
