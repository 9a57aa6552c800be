#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace quenvald {

class Agent;
class EnemyEffects;

// The particles and the sound for each thing that an enemy does or suffers, scaled to its size and in its colour. They
// come from its model, which may have swollen beyond its collider and leant in from a wall.
class EnemyFeedback final : public Component {
public:
    Agent* agent = nullptr;
    // The middle of its model, which swells and leans with its look.
    const SceneObject* model = nullptr;
    Color color;
    // Shown while it carries loot, and while it is frozen.
    SceneObject* lootHalo = nullptr;
    SceneObject* ice = nullptr;

    void OnSpawn();
    void OnHit();
    void OnCriticalHit();
    void OnGrow();
    void OnBounce();
    void OnSplit();
    void OnDeath();

    // A boss goes in a string of explosions and a last, great one.
    void OnBossDeath();
    void OnBossBlast();
    void OnBossGone();

    void OnShootBlocked();
    void OnShieldBroken();
    void OnShot(Vec2 muzzle);
    void OnCrusherImpact();

    void SetBurning(bool burning);
    void SetFrozen(bool frozen);
    void OnShocked();
    void OnHighlight();
    void OnDrop();

    void Enabled() override;
    void Update() override;

private:
    EnemyEffects& Effects();

    float Size() const;
    Vec2 Centre() const;
    Vec2 Foot() const;
    Vec2 Underside() const;
    Vec2 AnywhereOnBody() const;

    bool _isBurning = false;
    bool _isFrozen = false;
    float _untilWisp = 0;
    Handle<EnemyEffects> _effects;
    int _wispCount = 0;
};

}  // namespace quenvald
