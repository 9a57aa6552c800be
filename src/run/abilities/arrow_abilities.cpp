/*
 * Fires extra arrows when an ability is activated or when a bullet is used against a target. Both
 * angled kinds go through SpawnAngled, which can add a mirrored twin, while the spread is left to
 * the hero. Splinters carry a cascade count from bullet to bullet, and that count ends the chain.
 */
#include "run/abilities/arrow_abilities.h"

#include "framework/catalog/record_reader.h"
#include "platform/core/random.h"
#include "progression/catalog/weapon_data.h"
#include "run/arena/direction.h"
#include "run/bullets/bullet_manager.h"
#include "run/context/base_game_context.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

constexpr float SplinterScatter = 20;

void SpawnAngled(const Hero& hero, Vec3 position, float angle, bool mirrored, int attack,
                 SceneObject* spawnedFrom = nullptr, int cascadeCount = 0) {
    const Vec3 direction = Direction::GetDirection(angle);
    const float scale = hero.weaponData->bulletTrueScale;
    hero.bulletManager->SpawnBullet(position, direction, scale, attack, spawnedFrom, cascadeCount);
    if (!mirrored) return;
    // Flipping x mirrors the arrow left to right: (0.6, 0.8) becomes (-0.6, 0.8). The twin has the
    // full attack, not half.
    hero.bulletManager->SpawnBullet(position, direction * Vec3(-1, 1, 1), scale, attack, spawnedFrom, cascadeCount);
}

}  // namespace

void AngledArrowsFromHeroData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("shotAngle", shotAngle);
    in.Field("damageModifier", damageModifier).Above(0);
    in.Field("mirrored", mirrored);
}

void AngledArrowsFromHeroData::OnActivated(BaseGameContext& context) const {
    const Hero& hero = *context.hero;
    const int attack = ShareOfAttack(damageModifier, hero.stats->attackPower);
    SpawnAngled(hero, hero.BulletSpawnPointPosition(), shotAngle, mirrored, attack);
}

void BulletSpreadData::Activate(BaseGameContext& context) const {
    context.hero->DoBulletSpread();
}

void AngledArrowsAbilityData::Read(RecordReader& in) {
    AbilityData::Read(in);
    in.Field("shotAngle", shotAngle);
    in.Field("damageModifier", damageModifier).Above(0);
    // A limit of 0 would turn away even the hero's own arrows, whose count starts at 0.
    in.Field("cascadeLimit", cascadeLimit).AtLeast(1);
    in.Field("mirrored", mirrored);
}

void AngledArrowsAbilityData::OnUseAgainst(Hero& hero, SceneObject& target, Bullet& bullet) const {
    // With a limit of 2, an arrow of count 0 gives splinters of count 1, those give count 2, and
    // these give none.
    if (bullet.cascadeCount >= cascadeLimit) return;

    const Vec3 position = bullet.Object().Position() + Vec3(Random::InsideCircle(SplinterScatter), 0);
    // A share of this bullet's attack, not the hero's, so the modifier applies anew to each
    // generation.
    const int attack = ShareOfAttack(damageModifier, bullet.attackPoint);
    SpawnAngled(hero, position, shotAngle, mirrored, attack, &target, bullet.cascadeCount + 1);
}

}  // namespace quenvald
