#pragma once

#include "progression/catalog/ability_data.h"

namespace quenvald {

class Bullet;
class Hero;
class SceneObject;

// An ability of the type Bullet: it hears of every bullet that the hero spawns and of every enemy that one touches.
class BulletAbilityBaseData : public AbilityData {
public:
    const BulletAbilityBaseData* AsBulletAbility() const final { return this; }

    void ApplyToBullet(Bullet& bullet) const { OnEffectApplied(bullet); }
    // Before the target takes the bullet's own damage.
    void UseAgainst(Hero& hero, SceneObject& target, Bullet& bullet) const { OnUseAgainst(hero, target, bullet); }

protected:
    virtual void OnEffectApplied(Bullet& /*bullet*/) const {}
    virtual void OnUseAgainst(Hero& /*hero*/, SceneObject& /*target*/, Bullet& /*bullet*/) const {}
};

}  // namespace quenvald
