#pragma once

#include <vector>

#include "platform/animation/curve.h"
#include "platform/core/math.h"
#include "progression/catalog/ability_data.h"
#include "progression/catalog/currency_data.h"

namespace quenvald {

class AgentAbilityData;
class AttackSpeedBoostTalentData;
class CriticalBoostTalentData;
class DefenseBoostTalentData;
class EquipmentBoostTalentData;
class ExtraBulletTalentData;
class GearTypeData;
class GoldBoostTalentData;
class LayoutTemplateAsset;
class MaxHpBoostTalentData;
class RangeAttackBoostTalentData;
class StageRecoveryTalentData;
class WeaponData;

// The tuning of the endless mode.
class AdventureData final : public DataAsset {
public:
    const AgentAbilityData* abilityAgentData = nullptr;
    // The share of a wave that is cleared between one ability ball and the next.
    float abilityBallProgressionRateSpawning = 0.5f;
    // Seconds at the enemy limit after which the limit rises.
    float delayWhenMaxAgentsReached = 5;
    // The price of each revive in turn.
    std::vector<CurrencyInfoData> reviveData;

    void Read(RecordReader& in) override;
};

// The tuning that all runs share. Lengths are in world units and times in seconds.
class GameData final : public DataAsset {
public:
    float gravity = 500;
    float stageWidth = 50;
    float stageHeight = 600;
    float smoothFactor = 0.1f;
    const GearTypeData* weaponGearType = nullptr;
    // For a hero who wears no weapon.
    const WeaponData* defaultWeaponData = nullptr;
    float entranceDuration = 0;
    Curve entranceAnimationCurve;
    float minSpawnTime = 0.5f;
    float maxSpawnTime = 4;
    float defaultSpawnHeight = 300;
    float damageCooldownTime = 1;
    std::vector<AbilityPoolData> abilityPoolDataList;
    // Its y is the share of the screen's height, from the bottom, in which a touch steers.
    Vec2 inputArea{0};

    const AttackSpeedBoostTalentData* attackSpeedBoostTalent = nullptr;
    const RangeAttackBoostTalentData* rangeAttackdBoostTalent = nullptr;
    const StageRecoveryTalentData* stageRecoveryTalent = nullptr;
    const MaxHpBoostTalentData* maxHpTalent = nullptr;
    const DefenseBoostTalentData* defenseBoostTalent = nullptr;
    const GoldBoostTalentData* goldBoostTalent = nullptr;
    const CriticalBoostTalentData* criticalBoostTalent = nullptr;
    const EquipmentBoostTalentData* equipmentBoostTalent = nullptr;
    const ExtraBulletTalentData* extraBulletTalent = nullptr;

    float reviveCooldownTime = 3;
    const AdventureData* adventureData = nullptr;
    const LayoutTemplateAsset* defaultStageLayout = nullptr;

    void Read(RecordReader& in) override;
};

}  // namespace quenvald
