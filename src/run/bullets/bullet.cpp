/*
 * Switches a bullet on and off, turns it and judges its contacts. TriggerEntered reports a hit
 * first, then stops the bullet unless it pierces, and raises the impact last; a block stops even a
 * piercing one.
 */
#include "run/bullets/bullet.h"

#include "platform/physics/collider.h"

namespace quenvald {

int ShareOfAttack(float multiplier, int attack) {
    return std::max(RoundToInt(multiplier * static_cast<float>(attack)), 1);
}

void Bullet::Initialize(bool pierces, const HeroStats* stats, SceneObject* origin) {
    canPierce = pierces;
    heroStats = stats;
    spawnedFrom = origin;
    lifetime = 0;
    if (!heroStats) return;

    for (BulletEffect* effect : effects) {
        effect->SetEnabled(false);
    }
}

void Bullet::SetActive(bool value) {
    Object().SetActive(false);
    Object().SetActive(value);
    // Raised at each call, also when the state stays the same.
    OnActiveChanged.Raise(*this, value);
}

void Bullet::Orient() {
    if (direction == _orientedAlong) return;
    _orientedAlong = direction;
    // Up is 0 degrees, and a direction of (1, 0) gives -90.
    Object().SetRotation(Degrees(std::atan2(-direction.x, direction.y)));
}

void Bullet::TriggerEntered(Collider& other) {
    SceneObject& target = other.Object();
    if (agentLayer.Contains(target.layer) && spawnedFrom != &target) {
        // A target already switched off is not reported, but still stops a bullet that does not
        // pierce.
        if (heroStats && target.IsActiveSelf()) OnHitTarget.Raise(target, *this);
        if (!canPierce) SetActive(false);
    } else if (blockLayer.Contains(target.layer)) {
        SetActive(false);
    }
    if (!Active()) OnImpact.Raise(*this);
}

void BulletEvents::Started() {
    bullet->OnActiveChanged.Subscribe(
        *this, [this](Bullet&, bool active) { (active ? onBulletEnabled : onBulletDisabled).Raise(); });
}

}  // namespace quenvald
