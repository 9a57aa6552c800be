/*
 * Loads abilities, their categories and the pools a choice draws from, and decides when an ability
 * takes effect. Apply is the gate in front of the OnApplied hook.
 */
#include "progression/catalog/ability_data.h"

#include <fmt/core.h>

#include "framework/catalog/record_reader.h"

namespace quenvald {

void AbilityData::Apply(BaseGameContext& context, bool reapplyLogicOnFreshSession) const {
    // Either condition is enough: a fresh pick passes by its flag, a resume only through the
    // ability's own override. Otherwise nothing happens and the run stays as it is.
    if (reapplyLogicOnFreshSession || ReapplyAbilityOverride()) OnApplied(context);
}

void AbilityData::Read(RecordReader& in) {
    in.Field("sprite", sprite).Required();
    in.Field("title", title).Required().TextKey();
    in.Field("description", description).Required().TextKey();
    // Takes negative numbers too, since they mean no limit.
    in.Field("count", count);
    in.Choice("type", type,
              {{"None", AbilityType::None},
               {"Instant", AbilityType::Instant},
               {"StatMod", AbilityType::StatMod},
               {"PlayerShoot", AbilityType::PlayerShoot},
               {"Persistant", AbilityType::Persistant},
               {"Bullet", AbilityType::Bullet}});
}

void AbilityCategoryData::Read(RecordReader& in) {
    in.Field("title", title);
    in.Field("abilityDataList", abilityDataList);
}

void AbilityPoolData::Read(RecordReader& in) {
    in.Field("abilityCategoryDataList", abilityCategoryDataList).Required();
    // Three categories still pass; a fourth is reported.
    if (std::ssize(abilityCategoryDataList) > MaxCategories) {
        in.faults.Add("abilityCategoryDataList", fmt::format("a choice has room for {} categories", MaxCategories));
    }
}

}  // namespace quenvald
