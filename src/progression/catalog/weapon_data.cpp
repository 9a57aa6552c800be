/*
 * Reads how weapons look and shoot, then tests each weapon against the gear and stat tables. Read
 * can judge only the record's own fields; Check follows gearData to its progression row, so it has
 * to run after Read has set that link.
 */
#include "progression/catalog/weapon_data.h"

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_reader.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/stat_data.h"
#include "progression/catalog/template_sorts.h"

namespace quenvald {

void WeaponAnimData::Read(RecordReader& in) {
    in.Field("attackAnimationMultiplier", attackAnimationMultiplier).Above(0);
    in.Field("attackSound", attackSound);
}

void WeaponData::Read(RecordReader& in) {
    in.Field("gearData", gearData).Required();
    in.Field("coneRangeAngle", coneRangeAngle).AtLeast(0);
    in.Field("weaponTemplate", weaponTemplate);
    in.Field("weaponAnimData", weaponAnimData).Required();
    in.Field("motionTypeData", motionTypeData).Required();
    in.Field("impactTypeData", impactTypeData);
    in.Field("bulletTemplate", bulletTemplate).Required();
    in.Field("bulletHorizontalGap", bulletHorizontalGap).AtLeast(0);
    in.Field("bulletSpreadAngle", bulletSpreadAngle);
    in.Field("bulletSpreadAttackMultiplier", bulletSpreadAttackMultiplier).AtLeast(0);
    in.Field("multipleBulletMultiplier", multipleBulletMultiplier).Above(0);
    in.Field("bulletTrueScale", bulletTrueScale).Above(0);
}

void WeaponData::Check(const AssetManager& assets, const RecordFaults& faults) const {
    const auto* gearTable = assets.Single<GearProgressionData>();
    const auto* stats = assets.Single<StatConfigData>();
    const GearProgressionDataElement* row = gearTable ? gearTable->GetProgression(gearData->id) : nullptr;
    // Without both tables and a row for this gear there is nothing to compare, so no fault is
    // added here.
    if (!row || !stats) return;

    // Does not return, so one weapon can be reported for its type and its speed together.
    if (row->gearType != WeaponGearTypeId) faults.Add("gearData", "is not of the weapon type");
    // The speed is truncated, and a hero with none would never shoot.
    if (row->GetStatValue(stats->attackSpeedStatType->id) < 1) {
        // A speed of 0.9 would be truncated to 0, while 1.9 still leaves 1.
        faults.Add("gearData", "needs an attack speed of at least 1");
    }
}

}  // namespace quenvald
