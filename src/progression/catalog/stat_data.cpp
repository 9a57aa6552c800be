/*
 * Reads the stat types, the stat that fills each role, and the links from stats to abilities. A
 * StatTypeData describes one stat, while StatConfigData and AbilityStat only point to such assets
 * and do not own them.
 */
#include "progression/catalog/stat_data.h"

#include "framework/catalog/record_reader.h"
#include "progression/catalog/ability_data.h"

namespace quenvald {

void StatTypeData::Read(RecordReader& in) {
    in.Field("icon", icon).Required();
    in.Field("shortLabel", shortLabel).Required().TextKey();
    in.Field("longLabel", longLabel).Required().TextKey();
    in.Field("isPercentage", isPercentage);
}

// A link needs both ends, so neither pointer may be left out.
void AbilityStat::Read(RecordReader& in) {
    in.Field("statTypeData", statTypeData).Required();
    in.Field("abilityData", abilityData).Required();
}

void StatConfigData::Read(RecordReader& in) {
    // Every role is a field of its own and is required, so a new role needs a member, a line here
    // and an entry in the content.
    in.Field("attackPowerStatType", attackPowerStatType).Required();
    in.Field("attackSpeedStatType", attackSpeedStatType).Required();
    in.Field("hpStatType", hpStatType).Required();
    in.Field("defenseStatType", defenseStatType).Required();
    in.Field("criticalChanceStatType", criticalChanceStatType).Required();
    in.Field("criticalPowerStatType", criticalPowerStatType).Required();
    in.Field("speedModifierStatType", speedModifierStatType).Required();
    in.Field("dodgeStatType", dodgeStatType).Required();
    in.Field("goldDropStatType", goldDropStatType).Required();
    in.Field("pierceStatType", pierceStatType).Required();
    in.Field("extraBulletStatType", extraBulletStatType).Required();
    // Not required, unlike the roles, so a catalog may link no stat to an ability.
    in.Field("abilityStats", abilityStats);
}

}  // namespace quenvald
