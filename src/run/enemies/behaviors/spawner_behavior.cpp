/*
 * Fills a spawner's interval and death settings from its catalogue record, field by field.
 */
#include "run/enemies/behaviors/spawner_behavior.h"

#include "framework/catalog/record_reader.h"

namespace quenvald {

void SpawnerBehaviorData::Read(RecordReader& in) {
    in.Field("useInterval", useInterval);
    in.Field("rate", rate);
    in.Field("intervalSpawnList", intervalSpawnList);
    in.Field("useDeath", useDeath);
    in.Field("deathSpawnList", deathSpawnList);
}

}  // namespace quenvald
