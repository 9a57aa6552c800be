/*
 * Reads the records that describe a chapter's backdrop: its layers, its props and its light at
 * day, dusk and night. The light settings are records of their own, which the chapter's record
 * points to. Reading checks little beyond the presence of the references and the props.
 * GetRandomPropsMesh then serves a prop from the list that was read.
 */
#include "progression/catalog/environment_data.h"

#include "framework/catalog/record_reader.h"
#include "platform/core/random.h"

namespace quenvald {

// No field here is marked required or given a range, so any limit on a color or an intensity has
// to be kept by whoever writes or uses the record.
void EnvironmentTimeOfDay::Read(RecordReader& in) {
    in.Field("ambientColor", ambientColor);
    in.Field("lightColor", lightColor);
    in.Field("rimColor", rimColor);
    in.Field("shadowColor", shadowColor);
    in.Field("gradientTop", gradientTop);
    in.Field("gradientBottom", gradientBottom);
    in.Field("fog", fog);
    in.Field("windowsColor", windowsColor);
    in.Field("shadowIntensity", shadowIntensity);
    in.Field("shadowContrast", shadowContrast);
    in.Field("specularIntensity", specularIntensity);
    in.Field("secondSpecularIntensity", secondSpecularIntensity);
    in.Field("glossiness", glossiness);
    in.Field("secondaryGloss", secondaryGloss);
    in.Field("specularColor", specularColor);

    in.Field("skyTopColor", skyTopColor);
    in.Field("skyBottomColor", skyBottomColor);
    in.Field("skyGradientPower", skyGradientPower);
    in.Field("skyGradientMultiply", skyGradientMultiply);
    in.Field("skyStarsIntensity", skyStarsIntensity);

    in.Field("cloudsMainColor", cloudsMainColor);
    in.Field("cloudsAccentColor", cloudsAccentColor);
    in.Field("cloudsBlendAddRatio", cloudsBlendAddRatio);

    in.Field("fogForegroundColor", fogForegroundColor);
    in.Field("fogGameplayColor", fogGameplayColor);
    in.Field("fogMiddlegroundColor", fogMiddlegroundColor);
    in.Field("fogForegroundTowerColor", fogForegroundTowerColor);
    in.Field("backgroundMatteTint", backgroundMatteTint);
}

// Draws from the Cosmetic random source and from the same list that GetPropsMesh indexes. Two
// calls can return the same mesh.
Sprite EnvironmentChapterAssets::GetRandomPropsMesh() const {
    return Random::Cosmetic().Pick(propsMeshes);
}

void EnvironmentChapterAssets::Read(RecordReader& in) {
    in.Field("towerDiffuse", towerDiffuse);
    in.Field("towerNormal", towerNormal);
    in.Field("towerClouds", towerClouds);
    in.Field("towerForeground", towerForeground);
    in.Field("towerMiddleground", towerMiddleground);
    in.Field("towerBackground", towerBackground);
    in.Field("towerMatte", towerMatte);
    // Code that holds a loaded chapter may want any of the three lights, so each is required,
    // whichever one the chapter starts with.
    in.Field("day", day).Required();
    in.Field("dusk", dusk).Required();
    in.Field("night", night).Required();
    in.Field("propsMeshes", propsMeshes).Required();
    // The spelling in the record must match one of these names. A new TimeOfDay value needs an
    // entry here before a record can choose it.
    in.Choice("startTimeOfDay", startTimeOfDay,
              {{"Day", TimeOfDay::Day}, {"Dusk", TimeOfDay::Dusk}, {"Night", TimeOfDay::Night}});
}

}  // namespace quenvald
