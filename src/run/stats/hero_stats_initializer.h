#pragma once

namespace quenvald {

class BaseGameContext;
class GameData;
class HeroStats;
class StatConfigData;
class StatTypeData;
class TalentData;

// Fills a fresh sheet from the hero's level, the equipped gear and the talents, and applies the gear's abilities.
class HeroStatsInitializer final {
public:
    explicit HeroStatsInitializer(BaseGameContext& context);

    void Initialize();

private:
    void SetHp();
    void SetAttackPower();
    void SetAttackSpeed();
    void SetBulletCount();
    void SetCriticalChance();
    void SetCriticalPower();
    void SetDefense();
    void SetGoldDropMultiplier();
    void SetPierce();
    void SetDodge();
    void SetAbilities();

    float Talent(const TalentData* talent) const;
    float Gear(const StatTypeData* stat) const;
    // With the equipment talent's share on top, exactly or in whole points.
    float BoostedGear(const StatTypeData* stat) const;
    float WithRoundedBoost(float gearValue) const;
    // The default weapon's whole points, which count only while no weapon is equipped.
    int DefaultWeapon(const StatTypeData* stat) const;

    BaseGameContext& _context;
    HeroStats& _sheet;
    const GameData& _gameData;
    const StatConfigData& _statTypes;
    float _equipmentBoost;
};

}  // namespace quenvald
