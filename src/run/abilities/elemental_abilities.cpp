/*
 * Gives bullets their lightning, flame and frost, in two separate steps. When a bullet is spawned,
 * a roll against the chance decides whether it shows the element. When it touches an enemy, the
 * element acts whatever that roll was: lightning strikes through the hero's LightningChain, while
 * flame and frost start or renew a debuff on the target. Damage is a share of either the base
 * attack or the attack in force.
 */
#include "run/abilities/elemental_abilities.h"

#include "framework/catalog/record_reader.h"
#include "platform/core/random.h"
#include "run/abilities/lightning_chain.h"
#include "run/bullets/bullet_manager.h"
#include "run/context/base_game_context.h"
#include "run/enemies/debuffs/debuffs.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

void ReadStatType(RecordReader& in, AttackStatType& statType) {
    in.Choice("statType", statType, {{"Base", AttackStatType::Base}, {"Current", AttackStatType::Current}});
}

// Base ignores what RaiseAttack and rage add during the run, since those change only attackPower.
int AttackOf(const Hero& hero, AttackStatType statType) {
    return statType == AttackStatType::Base ? hero.stats->baseAttackPower : hero.stats->attackPower;
}

// At a chance of 0.25, a roll of 0.1 enables the matching effects and a roll of 0.3 leaves the
// bullet as it is. The roll comes from the cosmetic generator because nothing but the look depends
// on it.
template <class Effect>
void ShowByChance(Bullet& bullet, float chance) {
    if (Random::Cosmetic().Value() >= chance) return;
    for (BulletEffect* effect : bullet.effects) {
        if (effect->Is<Effect>()) effect->SetEnabled(true);
    }
}

}  // namespace

// The fraction is cut, not rounded: 0.5 of 9 makes 4. A share of 0.2 of 3 would be 0, and is
// lifted to 1.
int ElementalDamage(float multiplier, int attack) {
    return std::max(TruncateToInt(multiplier * static_cast<float>(attack)), 1);
}

void ElementalAbilityData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("chance", chance).AtLeast(0).AtMost(1);
}

void LightningAbilityData::Read(RecordReader& in) {
    ElementalAbilityData::Read(in);
    in.Field("damageMultiplier", damageMultiplier).Above(0);
    ReadStatType(in, statType);
    in.Field("radius", radius).Above(0);
    in.Field("unlimitedTarget", unlimitedTarget);
    in.Field("maxTarget", maxTarget);
}

void LightningAbilityData::OnApplied(BaseGameContext& context) const {
    // OnUseAgainst fetches the chain with Get, so it has to be on the hero before the first hit.
    // Applying the ability again reuses the same chain.
    context.hero->Object().FindOrAdd<LightningChain>().agentsOnScreen = context.hero->bulletManager->agentsOnScreen;
}

void LightningAbilityData::OnEffectApplied(Bullet& bullet) const {
    ShowByChance<LightningBulletEffect>(bullet, chance);
}

void LightningAbilityData::OnUseAgainst(Hero& hero, SceneObject& target, Bullet& /*bullet*/) const {
    const int mostTargets = unlimitedTarget ? std::numeric_limits<int>::max() : std::max(maxTarget, 1);
    const int damage = ElementalDamage(damageMultiplier, AttackOf(hero, statType));
    hero.Object().Get<LightningChain>().Strike(target, radius, mostTargets, damage);
}

void FlameAbilityData::Read(RecordReader& in) {
    ElementalAbilityData::Read(in);
    in.Field("tickInterval", tickInterval).Above(0);
    in.Field("infinite", infinite);
    in.Field("tickCount", tickCount).AtLeast(0);
    in.Field("damageMultiplier", damageMultiplier).Above(0);
    ReadStatType(in, statType);
    in.Field("resetWhenHit", resetWhenHit);
}

// The damage of a tick is fixed here, so a burn keeps the strength of the attack that lit it until
// it is restarted.
void FlameAbilityData::Ignite(SceneObject& target, int attack) const {
    target.FindOrAdd<FlameDebuff>().Restart(tickInterval, ElementalDamage(damageMultiplier, attack), infinite,
                                            tickCount);
}

void FlameAbilityData::OnEffectApplied(Bullet& bullet) const {
    ShowByChance<FlameBulletEffect>(bullet, chance);
}

void FlameAbilityData::OnUseAgainst(Hero& hero, SceneObject& target, Bullet& /*bullet*/) const {
    // Without resetWhenHit, a hit on a burning enemy changes nothing, and the next one after the
    // burn has ended lights it anew.
    if (resetWhenHit || !target.FindOrAdd<FlameDebuff>().IsActive()) Ignite(target, AttackOf(hero, statType));
}

void FrostAbilityData::Read(RecordReader& in) {
    ElementalAbilityData::Read(in);
    in.Field("infinite", infinite);
    in.Field("duration", duration).Above(0);
    in.Field("speedMultiplier", speedMultiplier).AtLeast(0);
    in.Field("resetWhenHit", resetWhenHit);
}

void FrostAbilityData::OnEffectApplied(Bullet& bullet) const {
    ShowByChance<FrostBulletEffect>(bullet, chance);
}

void FrostAbilityData::OnUseAgainst(Hero& /*hero*/, SceneObject& target, Bullet& /*bullet*/) const {
    FrostDebuff& frost = target.FindOrAdd<FrostDebuff>();
    // As with flame, a slow that is running is only restarted if resetWhenHit is set.
    if (resetWhenHit || !frost.IsActive()) frost.Restart(duration, infinite, speedMultiplier);
}

}  // namespace quenvald
