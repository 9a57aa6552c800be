/*
 * Places two companions beside the hero when the ability is applied, and fires one extra bullet
 * for each of them at every activation. Both steps run over the same two sides, so each bullet
 * keeps to the side of its companion. The companions themselves take no part in the shooting: the
 * bullets come from the hero's bullet manager.
 */
#include "run/abilities/doppleganger_ability_data.h"

#include "framework/catalog/record_reader.h"
#include "progression/catalog/weapon_data.h"
#include "run/abilities/doppleganger_template.h"
#include "run/bullets/bullet_manager.h"
#include "run/context/base_game_context.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

// Multiplied into an offset, the second entry mirrors x and leaves y and z alone.
constexpr Vec3 Sides[] = {{1, 1, 1}, {-1, 1, 1}};

}  // namespace

void DopplegangerAbilityData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("bulletOffset", bulletOffset);
    in.Field("dopplegangerOffset", dopplegangerOffset);
    in.Field("bulletAttackModifier", bulletAttackModifier).Above(0);
    in.Field("doppleTemplate", doppleTemplate).Required();
    in.Field("heroScaleOffset", heroScaleOffset).Above(0);
}

void DopplegangerAbilityData::OnApplied(BaseGameContext& context) const {
    for (const Vec3 side : Sides) {
        Instantiate(doppleTemplate->Recipe(), &context.hero->Object()).SetLocalPosition(dopplegangerOffset * side);
    }
}

void DopplegangerAbilityData::OnActivated(BaseGameContext& context) const {
    const Hero& hero = *context.hero;
    const int attack = ShareOfAttack(bulletAttackModifier, hero.stats->attackPower);
    // Bullets spawn at world positions, so their offset must follow the hero's size by hand: at a
    // scale of 65 against 50 it is 1.3 times as wide. The companions are children of the hero and
    // need no such step.
    const Vec3 offset = bulletOffset * hero.Object().LocalScale() / heroScaleOffset;
    for (const Vec3 side : Sides) {
        hero.bulletManager->SpawnBullet(hero.BulletSpawnPointPosition() + offset * side, {0, 1, 0},
                                        hero.weaponData->bulletTrueScale, attack);
    }
}

}  // namespace quenvald
