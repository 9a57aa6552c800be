/*
 * Fills the event tokens from a record, each from the field that is spelled like its member, and
 * marks them all as required. The quoted names belong to the data, so one can change only together
 * with the records.
 */
#include "services/analytics/adjust_tokens.h"

#include "framework/catalog/record_reader.h"

namespace quenvald {

void AdjustTokens::Read(RecordReader& in) {
    in.Field("FirstTimeChapterStarted", FirstTimeChapterStarted).Required();
    in.Field("FirstTimeChapter1Complete", FirstTimeChapter1Complete).Required();
    in.Field("FirstTimeChapterComplete", FirstTimeChapterComplete).Required();
    in.Field("Revive", Revive).Required();
    in.Field("HeroUpgrade", HeroUpgrade).Required();
    in.Field("TalentUpgrade", TalentUpgrade).Required();
    in.Field("GearUpgrade", GearUpgrade).Required();
    in.Field("RareChestOpened", RareChestOpened).Required();
    in.Field("CommonChestOpened", CommonChestOpened).Required();
    in.Field("ChestOpened", ChestOpened).Required();
}

}  // namespace quenvald
