#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/signal.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

class HeroStats;

// What a lesser bullet carries: the nearest whole number, and at least 1.
int ShareOfAttack(float multiplier, int attack);

// Shows an element on a bullet. The template binds the look to the hook.
class BulletEffect : public Component {
public:
    Signal<bool> onEnabledChanged;

    void SetEnabled(bool value) {
        _enabled = value;
        onEnabledChanged.Raise(value);
    }
    bool IsEnabled() const { return _enabled; }

private:
    bool _enabled = false;
};

class FlameBulletEffect final : public BulletEffect {};
class FrostBulletEffect final : public BulletEffect {};
class LightningBulletEffect final : public BulletEffect {};

// One of the hero's pooled projectiles. It only carries its attack points and decides whether it survives a contact:
// a motion moves it, and the enemy that it touches applies the damage.
class Bullet final : public Component {
public:
    std::vector<BulletEffect*> effects;
    LayerMask agentLayer;
    LayerMask blockLayer;

    int attackPoint = 0;
    Vec3 direction{0, 1, 0};
    // How many bullets it descends from: 0 for the hero's own.
    int cascadeCount = 0;
    // These two are for the lobbed motion.
    Vec2 velocity{0};
    float lifetime = 0;
    // For the returning motion: it has turned back.
    bool isReturning = false;

    // Set by Initialize. A bullet without a stat sheet, such as a splash fragment, triggers no ability.
    bool canPierce = false;
    const HeroStats* heroStats = nullptr;
    // The enemy that it was born from, and passes through.
    Handle<SceneObject> spawnedFrom;

    Signal<SceneObject&, Bullet&> OnHitTarget;
    Signal<Bullet&> OnImpact;
    Signal<Bullet&, bool> OnActiveChanged;

    void Initialize(bool pierces, const HeroStats* stats, SceneObject* origin);
    void LifeTimeExpired() { OnImpact.Raise(*this); }

    bool Active() const { return Object().IsActiveSelf(); }
    // Always by way of off, so that a reused bullet starts afresh.
    void SetActive(bool value);
    // Turns its tip along its direction.
    void Orient();

    void TriggerEntered(Collider& other) override;

private:
    friend class BulletManager;

    // Most bullets keep their direction, and an arc tangent a frame for each would add up.
    Vec3 _orientedAlong{0};
    // Its place in the manager's list of bullets in flight.
    std::size_t _activeSlot = 0;
};

// Turns a bullet's switching on and off into two hooks for its template.
class BulletEvents final : public Component {
public:
    Bullet* bullet = nullptr;
    Signal<> onBulletEnabled;
    Signal<> onBulletDisabled;

    void Started() override;
};

}  // namespace quenvald
