#pragma once

#include "run/bullets/bullet.h"

namespace quenvald {

class AbilityData;
class Hero;

// Lets each bullet ability that the hero holds act on every bullet and every hit, in the order in which they were
// taken.
class BulletAbilityManager final : public Component {
public:
    void Initialize(Hero& hero) { _hero = &hero; }

    void ApplyToBullet(Bullet& bullet) const;
    void UseAgainst(SceneObject& target, Bullet& bullet) const;

private:
    Hero* _hero = nullptr;
};

// A bullet ability's presence in a scene, which stays switched off until the hero has taken the ability.
class BulletEffectManager : public Component {
public:
    const AbilityData* abilityData = nullptr;
    const HeroStats* heroStats = nullptr;

    void ApplyToBullet(Bullet& bullet) { OnEffectApplied(bullet); }
    void UseAgainst(SceneObject& target, Bullet& bullet) { OnUseAgainst(target, bullet); }
    // Switches its object on if the ability has been taken since.
    bool IsEnabled();

protected:
    virtual void OnEffectApplied(Bullet& bullet) = 0;
    virtual void OnUseAgainst(SceneObject& target, Bullet& bullet) = 0;
};

}  // namespace quenvald
