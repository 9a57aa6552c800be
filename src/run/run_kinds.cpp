/*
 * Registers the run layer's asset types, some directly and those of the enemies and abilities
 * through functions of their own.
 */
#include "run/run_kinds.h"

#include "framework/catalog/asset_kinds.h"
#include "run/abilities/ability_kinds.h"
#include "run/arena/stage_layout_template.h"
#include "run/bullets/bullet_layouts.h"
#include "run/bullets/bullet_type_data.h"
#include "run/camera/camera_shake_controller.h"
#include "run/enemies/enemy_systems.h"
#include "run/enemies/templates/enemy_looks.h"
#include "run/hero/hero_animation_data.h"
#include "run/ultimate/phoenix_template.h"
#include "run/ultimate/phoenix_ultimate_data.h"
#include "run/ultimate/ultimate_banner_template.h"

namespace quenvald {

void AddRunKinds(AssetKinds& kinds) {
    kinds.Add<CameraShakeData, StageLayoutTemplate>();
    kinds.Add<HeroAnimationSet, HeroAnimatorData, WeaponModelTemplate>();
    kinds.Add<BulletTemplate, ClassicBulletMotionTypeData, BoomerangBulletMotionTypeData, PhysicsBulletMotionTypeData,
              SplashBulletImpactTypeData>();
    // Enemies and abilities keep their own lists, so a new type of theirs is added there and not
    // here. They all go into the same kinds that the caller passed in.
    AddEnemyBehaviorKinds(kinds);
    AddEnemyTemplateKinds(kinds);
    AddAbilityKinds(kinds);
    kinds.Add<PhoenixUltimateData, PhoenixTemplate, UltimateBannerTemplate>();
}

}  // namespace quenvald
