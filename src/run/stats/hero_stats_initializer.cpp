/*
 * Works out the hero's starting values from level, gear and talents. Each setter writes one stat,
 * and where the sheet has a base value for it, both get the same result. The equipment talent
 * raises what the gear gives, either exactly or by a bonus rounded to whole points. The gear's
 * abilities go on last, over the finished values.
 */
#include "run/stats/hero_stats_initializer.h"

#include <initializer_list>
#include <numeric>

#include "framework/catalog/database.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/stat_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/catalog/weapon_data.h"
#include "progression/gear/gear_registry.h"
#include "progression/talents/talent_registry.h"
#include "progression/wallet/player_registry.h"
#include "run/context/base_game_context.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

// Adds with saturation, so that very large parts stop at the limit of an int and do not wrap
// round.
int Sum(std::initializer_list<int> parts) {
    return std::accumulate(parts.begin(), parts.end(), 0, SaturatingAdd);
}

}  // namespace

// The order of the fields matters: the boost is read through the context and the game data, so it
// must be set up after them. It is read only once, and a talent raised later needs a new
// initializer.
HeroStatsInitializer::HeroStatsInitializer(BaseGameContext& context)
    : _context(context),
      _sheet(*context.heroStats),
      _gameData(context.database->Current().gameData),
      _statTypes(context.database->Current().statConfigData),
      _equipmentBoost(Talent(_gameData.equipmentBoostTalent)) {}

void HeroStatsInitializer::Initialize() {
    SetHp();
    SetAttackPower();
    SetAttackSpeed();
    SetBulletCount();
    SetCriticalChance();
    SetCriticalPower();
    SetDefense();
    SetGoldDropMultiplier();
    SetPierce();
    SetDodge();
    // Must stay last, since the setters above assign their values and would wipe out what an
    // ability had changed.
    SetAbilities();
}

void HeroStatsInitializer::SetHp() {
    // Gear worth 26 with a boost of 0.1 gives 26 plus 2.6 rounded to 3, so 29.
    _sheet.baseHp = Sum({_context.playerRegistry->GetHeroHp(), TruncateToInt(Talent(_gameData.maxHpTalent)),
                         TruncateToInt(WithRoundedBoost(Gear(_statTypes.hpStatType)))});
    _sheet.hp = _sheet.maxHp = _sheet.baseHp;
}

void HeroStatsInitializer::SetAttackPower() {
    const StatTypeData* stat = _statTypes.attackPowerStatType;
    _sheet.baseAttackPower =
        Sum({_context.playerRegistry->GetHeroAttack(), TruncateToInt(WithRoundedBoost(std::trunc(Gear(stat)))),
             DefaultWeapon(stat), TruncateToInt(Talent(_gameData.rangeAttackdBoostTalent))});
    _sheet.attackPower = _sheet.baseAttackPower;
}

void HeroStatsInitializer::SetAttackSpeed() {
    const StatTypeData* stat = _statTypes.attackSpeedStatType;
    // Here the default weapon is boosted like the gear. A weapon of 10 with a boost of 0.25 makes
    // 12.5. A haste of 0.3 would add 3.75, of which only the whole 3 count, so the speed is 15.5.
    const auto weapon = static_cast<float>(Sum({TruncateToInt(Gear(stat)), DefaultWeapon(stat)}));
    const float boosted = weapon + weapon * _equipmentBoost;
    const float haste = Talent(_gameData.attackSpeedBoostTalent) + Gear(_statTypes.speedModifierStatType);
    _sheet.attackSpeed = _sheet.baseAttackSpeed = boosted + std::trunc(boosted * haste);
}

void HeroStatsInitializer::SetBulletCount() {
    const StatTypeData* stat = _statTypes.extraBulletStatType;
    _sheet.baseBulletCount =
        Sum({1, TruncateToInt(Gear(stat)), DefaultWeapon(stat), TruncateToInt(Talent(_gameData.extraBulletTalent))});
    _sheet.bulletCount = _sheet.baseBulletCount;
}

void HeroStatsInitializer::SetCriticalChance() {
    _sheet.criticalHitChance = BoostedGear(_statTypes.criticalChanceStatType);
}

void HeroStatsInitializer::SetCriticalPower() {
    _sheet.criticalHitDamage =
        WithRoundedBoost(Gear(_statTypes.criticalPowerStatType)) + Talent(_gameData.criticalBoostTalent);
}

void HeroStatsInitializer::SetDefense() {
    _sheet.defense = WithRoundedBoost(Gear(_statTypes.defenseStatType)) + Talent(_gameData.defenseBoostTalent);
}

void HeroStatsInitializer::SetGoldDropMultiplier() {
    // Adds to the 1 that a fresh sheet starts with, so a second run over the same sheet would
    // count the bonus twice. Gear of 0.2 with a boost of 0.5 and a talent of 0.1 gives 1.4.
    _sheet.softCurrencyMultiplier += BoostedGear(_statTypes.goldDropStatType) + Talent(_gameData.goldBoostTalent);
    _sheet.baseSoftCurrencyMultiplier = _sheet.softCurrencyMultiplier;
}

void HeroStatsInitializer::SetPierce() {
    _sheet.hasPierce = Gear(_statTypes.pierceStatType) > 0;
}

void HeroStatsInitializer::SetDodge() {
    _sheet.dodgeChance = BoostedGear(_statTypes.dodgeStatType);
}

void HeroStatsInitializer::SetAbilities() {
    for (const AbilityStat& entry : _statTypes.abilityStats) {
        if (Gear(entry.statTypeData) <= 0) continue;
        entry.abilityData->Apply(_context, true);
        // Counted as taken, so that the replay of a saved run, which starts from this count, does
        // not apply it again.
        _sheet.AddAbility(*entry.abilityData);
    }
}

float HeroStatsInitializer::Talent(const TalentData* talent) const {
    return _context.talentRegistry->GetTalentBoost(*talent);
}

float HeroStatsInitializer::Gear(const StatTypeData* stat) const {
    return _context.gearRegistry->GetEquippedStatValue(*stat);
}

float HeroStatsInitializer::BoostedGear(const StatTypeData* stat) const {
    const float value = Gear(stat);
    return value + value * _equipmentBoost;
}

float HeroStatsInitializer::WithRoundedBoost(float gearValue) const {
    return gearValue + static_cast<float>(RoundToInt(gearValue * _equipmentBoost));
}

int HeroStatsInitializer::DefaultWeapon(const StatTypeData* stat) const {
    const GearRegistry& gear = *_context.gearRegistry;
    // An equipped weapon replaces the default one, whose points must not come on top.
    if (gear.HasWeaponEquipped()) return 0;
    return TruncateToInt(gear.GetSpecificStatValue(*_gameData.defaultWeaponData->gearData, *stat));
}

}  // namespace quenvald
