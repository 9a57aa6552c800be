/*
 * Reads ultimates and their slow motion, and supplies the parts that the kinds of ultimate share:
 * the translated description and the prewarming of the banner. The sequence and the spawning are
 * left to the derived classes.
 */
#include "progression/catalog/ultimate_data.h"

#include "framework/catalog/record_reader.h"
#include "framework/localization/localization_manager.h"
#include "progression/catalog/template_sorts.h"

namespace quenvald {

void SlowMotionData::Read(RecordReader& in) {
    in.Field("timeScale", timeScale).AtLeast(0);
    in.Field("enterDuration", enterDuration).AtLeast(0);
    in.Field("enterEase", enterEase);
    in.Field("infinite", infinite);
    in.Field("duration", duration).AtLeast(0);
    in.Field("exitDuration", exitDuration).AtLeast(0);
    in.Field("exitEase", exitEase);
    in.Field("exitTimeScale", exitTimeScale).AtLeast(0);
}

std::string UltimateData::Description(const LocalizationManager& localizer) const {
    // The label is virtual, so a kind that does not override it shows the text PRIMARY_STAT to the
    // player.
    return localizer.TranslateWithArgs(description, PrimaryStatLabel());
}

void UltimateData::Prewarm() const {
    // The pointer starts out null and is set by Read. The call needs the full banner type, which
    // the header only declares.
    if (iconAnimationTemplate) iconAnimationTemplate->Prewarm();
}

void UltimateData::Read(RecordReader& in) {
    in.Field("title", title).Required().TextKey();
    in.Field("description", description).Required().TextKey();
    in.Field("sprite", sprite).Required();
    in.Field("chargeDuration", chargeDuration).Above(0);
    in.Field("duration", duration).Above(0);
    in.Field("slowMotionData", slowMotionData).Required();
    in.Field("iconAnimationTemplate", iconAnimationTemplate).Required();
    in.Field("sceneCenter", sceneCenter);
    // Unlike the two durations above, the delay may be 0.
    in.Field("delayBeforeSpawningUltimate", delayBeforeSpawningUltimate).AtLeast(0);
}

}  // namespace quenvald
