/*
 * Reads the tuning values that runs share, and those of the endless mode, which sit in a record of
 * their own. GameData points to that AdventureData as well as to the default weapon, the talents
 * and the default layout, so it is the one place from which they can all be reached. Bounds are
 * set field by field as the values are read, and neither class has a Check of its own.
 */
#include "progression/catalog/game_data.h"

#include "framework/catalog/record_reader.h"
#include "progression/catalog/agent_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/catalog/template_sorts.h"
#include "progression/catalog/weapon_data.h"

namespace quenvald {

void AdventureData::Read(RecordReader& in) {
    in.Field("abilityAgentData", abilityAgentData).Required();
    // By the header this is the share of a wave between two balls, so 0.25 means a ball for each
    // quarter cleared. A share of 0 would mean no progress between them.
    in.Field("abilityBallProgressionRateSpawning", abilityBallProgressionRateSpawning).Above(0);
    in.Field("delayWhenMaxAgentsReached", delayWhenMaxAgentsReached).Above(0);
    // Not marked required, so the price list may be empty and users of it must allow for that.
    in.Field("reviveData", reviveData);
}

void GameData::Read(RecordReader& in) {
    in.Field("gravity", gravity).Above(0);
    in.Field("stageWidth", stageWidth).Above(0);
    in.Field("stageHeight", stageHeight).Above(0);
    in.Field("smoothFactor", smoothFactor).Above(0);
    in.Field("weaponGearType", weaponGearType).Required();
    in.Field("defaultWeaponData", defaultWeaponData).Required();
    in.Field("entranceDuration", entranceDuration).AtLeast(0);
    in.Field("entranceAnimationCurve", entranceAnimationCurve);
    in.Field("minSpawnTime", minSpawnTime).AtLeast(0);
    // Bounded by the minSpawnTime read just before, so keep this order. With a minimum of 0.5, a
    // maximum of 0.5 passes and 0.4 does not.
    in.Field("maxSpawnTime", maxSpawnTime).AtLeast(minSpawnTime);
    in.Field("defaultSpawnHeight", defaultSpawnHeight);
    in.Field("damageCooldownTime", damageCooldownTime).AtLeast(0);
    in.Field("abilityPoolDataList", abilityPoolDataList);
    in.Field("inputArea", inputArea);

    // Each talent has its own field and its own type, so code can reach one without a lookup by
    // name. A new talent needs a field in the header and a line here.
    in.Field("attackSpeedBoostTalent", attackSpeedBoostTalent).Required();
    in.Field("rangeAttackdBoostTalent", rangeAttackdBoostTalent).Required();
    in.Field("stageRecoveryTalent", stageRecoveryTalent).Required();
    in.Field("maxHpTalent", maxHpTalent).Required();
    in.Field("defenseBoostTalent", defenseBoostTalent).Required();
    in.Field("goldBoostTalent", goldBoostTalent).Required();
    in.Field("criticalBoostTalent", criticalBoostTalent).Required();
    in.Field("equipmentBoostTalent", equipmentBoostTalent).Required();
    in.Field("extraBulletTalent", extraBulletTalent).Required();

    in.Field("reviveCooldownTime", reviveCooldownTime).AtLeast(0);
    in.Field("adventureData", adventureData).Required();
    in.Field("defaultStageLayout", defaultStageLayout).Required();
}

}  // namespace quenvald
