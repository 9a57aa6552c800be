/*
 * Writes the gains of the stat abilities onto the hero's sheet. Most kinds read their amount from
 * the catalog, and OnApplied adds it to what the sheet holds, so repeated picks stack. Attack
 * alone takes a detour through RaiseAttack, which keeps rage in step.
 */
#include "run/abilities/stat_abilities.h"

#include "framework/catalog/record_reader.h"
#include "run/abilities/bezerk_ability_data.h"
#include "run/bullets/bullet.h"
#include "run/context/base_game_context.h"
#include "run/stats/hero_stats.h"

namespace quenvald {

void AttackBoostData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("attackMultiplier", attackMultiplier).Above(0);
}

void AttackBoostData::OnApplied(BaseGameContext& context) const {
    RaiseAttack(*context.hero, ShareOfAttack(attackMultiplier, context.heroStats->attackPower));
}

void AttackSpeedBoostData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("speedMultiplier", speedMultiplier).Above(0);
}

void AttackSpeedBoostData::OnApplied(BaseGameContext& context) const {
    // A share of the speed now, so picks compound: at 0.5, a speed of 2 becomes 3 and then 4.5.
    context.heroStats->attackSpeed += context.heroStats->attackSpeed * speedMultiplier;
}

void ExtraBulletData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("bulletIncrement", bulletIncrement).AtLeast(1);
}

void ExtraBulletData::OnApplied(BaseGameContext& context) const {
    // Saturating, so a large increment cannot overflow the count.
    context.heroStats->bulletCount = SaturatingAdd(context.heroStats->bulletCount, bulletIncrement);
}

void PierceAbilityData::OnApplied(BaseGameContext& context) const {
    // A flag, so a second pick would add nothing.
    context.heroStats->hasPierce = true;
}

void CriticalHitAbilityData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("chanceIncrease", chanceIncrease).AtLeast(0);
    in.Field("damageIncrease", damageIncrease).AtLeast(0);
}

void CriticalHitAbilityData::OnApplied(BaseGameContext& context) const {
    // Both are added as they stand: two picks at 0.2 give 0.4 more, whatever the hero had before.
    context.heroStats->criticalHitChance += chanceIncrease;
    context.heroStats->criticalHitDamage += damageIncrease;
}

void GoldDropAbilityData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("multiplier", multiplier).Above(0);
}

void GoldDropAbilityData::OnApplied(BaseGameContext& context) const {
    context.heroStats->softCurrencyMultiplier += multiplier;
}

}  // namespace quenvald
