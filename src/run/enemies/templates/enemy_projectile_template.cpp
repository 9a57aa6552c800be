/*
 * Reads the looks of an enemy shot and builds the object for it. The root carries the collider,
 * the trail and the flight direction, and a child carries the picture. Everything that must happen
 * again for each launch hangs on onSpawn, since a built shot is used many times.
 */
#include "run/enemies/templates/enemy_projectile_template.h"

#include "framework/catalog/record_reader.h"
#include "platform/animation/animator.h"
#include "platform/effects/trail_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "run/arena/layers.h"
#include "run/enemies/presentation/enemy_effects.h"
#include "run/enemies/projectiles/enemy_projectile.h"

namespace quenvald {
namespace {

Animations Spinning() {
    static const Animations clips = MakeAnimations(
        {.clips = {AnimationClip("Spin").Loop().Turn("", {{0, 0}, {0.9f, -360}}, Curve::Shape::Linear)}});
    return clips;
}

}  // namespace

void EnemyProjectileTemplate::Read(RecordReader& in) {
    in.Field("picture", picture).Required();
    in.Field("radius", radius).Above(0);
    in.Field("color", color);
    in.Field("trailSeconds", trailSeconds).Above(0);
    in.Field("spins", spins);
}

void EnemyProjectileTemplate::Build(SceneObject& root) const {
    root.layer = Layers::EnemyProjectile;
    auto& projectile = root.Add<EnemyProjectile>();
    projectile.collider = &root.Add<CircleCollider>(radius);
    projectile.blockLayer = LayerMask::Of(Layers::Block);

    auto& trail = root.Add<TrailRenderer>(
        trailSeconds,
        RibbonStyle{.width = radius * 1.8f, .endScale = 0, .color = color, .endTint = Transparent, .softness = 0.4f});
    trail.sortingLayer = SortingLayers::Projectiles;
    // Behind the picture, which is in the same layer at the default order.
    trail.sortingOrder = -1;

    SceneObject& model = root.AddChild("Model");
    model.Add<SpriteRenderer>(picture).sortingLayer = SortingLayers::Projectiles;
    // The spin turns the model only, and so adds to the root's rotation without disturbing it.
    if (spins) model.Add<Animator>(Spinning());

    // Otherwise the ribbon would stretch from where the last flight ended to the new muzzle.
    projectile.onSpawn.Subscribe(trail, &TrailRenderer::Clear);
    projectile.onSpawn.Subscribe(projectile, [&projectile] {
        // The direction must be set before Initialize raises onSpawn. A direction of (0, 1) gives
        // 90 degrees.
        projectile.Object().SetRotation(Degrees(std::atan2(projectile.direction.y, projectile.direction.x)));
    });
    // Raised before OnDestroy, so the root is still where the shot ended. The template is captured
    // by pointer and must outlive its shots.
    projectile.onDeactivate.Subscribe(projectile, [this, &root] {
        EnemyEffects::OfScene().Puff(root.Position(), radius * 2, color);
        EnemyEffects::OfScene().Hit(root.Position(), color);
    });
}

}  // namespace quenvald
