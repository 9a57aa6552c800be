/*
 * Hands the ability types to the caller's AssetKinds as template arguments and keeps no state of
 * its own.
 */
#include "run/abilities/ability_kinds.h"

#include "framework/catalog/asset_kinds.h"
#include "run/abilities/arrow_abilities.h"
#include "run/abilities/bezerk_ability_data.h"
#include "run/abilities/body_abilities.h"
#include "run/abilities/doppleganger_ability_data.h"
#include "run/abilities/doppleganger_template.h"
#include "run/abilities/elemental_abilities.h"
#include "run/abilities/invulnerability_ability.h"
#include "run/abilities/stat_abilities.h"

namespace quenvald {

void AddAbilityKinds(AssetKinds& kinds) {
    // A new type needs its header included above as well as a place in one of these lists, since a
    // template argument must be declared before it is named.
    kinds.Add<AttackBoostData, AttackSpeedBoostData, ExtraBulletData, PierceAbilityData, CriticalHitAbilityData,
              GoldDropAbilityData>();
    kinds.Add<HealAbilityData, MaxHpAbilityData, MaximizeAbilityData, MinimizeAbilityData>();
    kinds.Add<BezerkAbilityData, InvulnerabilityAbility, DopplegangerAbilityData, DopplegangerTemplate>();
    kinds.Add<AngledArrowsFromHeroData, BulletSpreadData, AngledArrowsAbilityData>();
    kinds.Add<LightningAbilityData, FlameAbilityData, FrostAbilityData>();
}

}  // namespace quenvald
