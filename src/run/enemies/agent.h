#pragma once

#include "platform/core/signal.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "progression/catalog/agent_data.h"

namespace quenvald {

class GameData;
class Hero;

// One enemy, on a pooled copy of its template. It holds hit points and takes the hero's bullets; how it moves and what
// it does are up to the behaviour managers. It is valid from Initialize until it dies, and dies only once.
class Agent final : public Component {
public:
    // At the moment of death, and after the death delay.
    Signal<Agent&> OnPreDestroy;
    Signal<Agent&> OnDestroyed;
    Signal<Agent&, int> OnCritical;
    // The damage is not limited to the hit points that were left. The flag says that it was critical.
    Signal<Agent&, int, bool> OnDamaged;

    // For the template to bind its looks and sounds to.
    Signal<> onSpawn;
    Signal<> onDeath;
    Signal<int> onDamaged;
    Signal<> onHitSHoot;
    Signal<> onCriticalHit;
    Signal<> onShootBlocked;
    Signal<> onGunShieldAdded;
    Signal<> onHighlight;
    Signal<> onDrop;
    Signal<> OnHeroAttacked;

    // Set by the template. The collider is on this object, and is off from the agent's death to its next life.
    Collider* collider = nullptr;
    SceneObject* rotationTarget = nullptr;
    LayerMask bulletLayer;

    const AgentData* agentData = nullptr;
    // -1 or 1.
    int rotationDirection = 1;
    Vec3 direction{0};
    bool motionEnabled = false;
    // No bullet hurts it until its template takes this away.
    bool hasGunShield = false;
    int hp = 0;
    int maxHp = 0;
    float speedMultiplier = 1;

    void Initialize(const AgentData& data, int hitPoints, Hero& hero);
    // Slides in from just beyond the edge at `position`, and may move from then on.
    void SlideIn(Vec3 position, const GameData& gameData);

    // Does nothing to one that has died.
    void DecrementHp(int amount, bool isCritical);
    // For one that is dying already, all that is left to do is to cut its delay short.
    void Destroy(bool skipDelay);

    void Highlight() { onHighlight.Raise(); }
    void Drop() { onDrop.Raise(); }

    int AttackPoint() const { return agentData->attackPoint; }
    bool IsDead() const { return hp <= 0; }
    // The share of its hit points that is left.
    float HpRatio() const { return InverseLerp(0, static_cast<float>(maxHp), static_cast<float>(hp)); }
    bool IsValid() const { return _isValid; }
    bool CollisionEnabled() const { return collider->IsComponentEnabled(); }
    void SetCollisionEnabled(bool enabled) { collider->SetComponentEnabled(enabled); }

    void TriggerEntered(Collider& other) override;
    void Disabled() override;

private:
    Routine FinishAfterDelay();

    Hero* _hero = nullptr;
    Tween _entrance;
    RoutineHandle _deathDelay;
    bool _isValid = false;
};

}  // namespace quenvald
