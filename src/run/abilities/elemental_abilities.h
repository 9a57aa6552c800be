#pragma once

#include "run/abilities/bullet_ability_base_data.h"

namespace quenvald {

// Which attack an element's damage is a share of: that from level, gear and talents, or that in force.
enum class AttackStatType { Base, Current };

// A share of an attack without its fraction, and at least 1.
int ElementalDamage(float multiplier, int attack);

// An element acts on every hit of every bullet while it is held. What it leaves on an enemy is a debuff.
class ElementalAbilityData : public BulletAbilityBaseData {
public:
    // Only decides whether a bullet shows the element.
    float chance = 1;

    void Read(RecordReader& in) override;
};

// Jumps from the enemy hit to those near it, the newest first, and damages only those.
class LightningAbilityData final : public ElementalAbilityData {
public:
    float damageMultiplier = 0.5f;
    AttackStatType statType = AttackStatType::Base;
    float radius = 0.5f;
    bool unlimitedTarget = false;
    // Below 1 it counts as 1.
    int maxTarget = 1;

    bool ReapplyAbilityOverride() const override { return true; }
    void Read(RecordReader& in) override;

private:
    void OnApplied(BaseGameContext& context) const override;
    void OnEffectApplied(Bullet& bullet) const override;
    void OnUseAgainst(Hero& hero, SceneObject& target, Bullet& bullet) const override;
};

// Sets the enemy hit burning.
class FlameAbilityData final : public ElementalAbilityData {
public:
    float tickInterval = 0.2f;
    bool infinite = true;
    int tickCount = 6;
    float damageMultiplier = 0.2f;
    AttackStatType statType = AttackStatType::Base;
    // Whether a hit renews a burn that is running.
    bool resetWhenHit = true;

    // Starts or renews a burn whose ticks are a share of this attack.
    void Ignite(SceneObject& target, int attack) const;

    void Read(RecordReader& in) override;

private:
    void OnEffectApplied(Bullet& bullet) const override;
    void OnUseAgainst(Hero& hero, SceneObject& target, Bullet& bullet) const override;
};

// Slows the enemy hit.
class FrostAbilityData final : public ElementalAbilityData {
public:
    bool infinite = true;
    float duration = 5;
    float speedMultiplier = 0.5f;
    bool resetWhenHit = true;

    void Read(RecordReader& in) override;

private:
    void OnEffectApplied(Bullet& bullet) const override;
    void OnUseAgainst(Hero& hero, SceneObject& target, Bullet& bullet) const override;
};

}  // namespace quenvald
