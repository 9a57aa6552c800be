/*
 * Reads the tuning of the bullet motions and of the splash impact from catalog records, and ties
 * the fields to the bounds that the motion code relies on.
 */
#include "run/bullets/bullet_type_data.h"

#include "framework/catalog/record_reader.h"
#include "progression/catalog/template_sorts.h"

namespace quenvald {

void ClassicBulletMotionTypeData::Read(RecordReader& in) {
    in.Field("velocity", velocity).Above(0);
}

void BoomerangBulletMotionTypeData::Read(RecordReader& in) {
    // At zero the blade would never reach the edge where it turns round.
    in.Field("velocity", velocity).Above(0);
}

void PhysicsBulletMotionTypeData::Read(RecordReader& in) {
    in.Field("impulseVelocity", impulseVelocity).Above(0);
    // Mass scales the time step of the lob, so at zero the bullet would hang where it was shot.
    in.Field("mass", mass).Above(0);
    // PhysicsBulletMotion divides gravity by this, so zero has to be kept out.
    in.Field("spreadVerticalDamp", spreadVerticalDamp).Above(0);
    in.Field("spreadVelocityXMultiplier", spreadVelocityXMultiplier);
    in.Field("bulletLifeTime", bulletLifeTime).Above(0);
}

void SplashBulletImpactTypeData::Read(RecordReader& in) {
    in.Field("fragmentTemplate", fragmentTemplate).Required();
    in.Field("count", count);
    in.Field("startAngle", startAngle);
    in.Field("radius", radius).AtLeast(0);
    in.Field("attackMultiplier", attackMultiplier).AtLeast(0);
    in.Field("splashDuration", splashDuration).AtLeast(0);
    in.Field("canPierce", canPierce);
    in.Field("splashEase", splashEase);
}

}  // namespace quenvald
