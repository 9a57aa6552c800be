#pragma once

#include "framework/catalog/template_asset.h"
#include "framework/utilities/int_vec2.h"
#include "platform/core/signal.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/scene_object.h"
#include "run/enemies/projectiles/enemy_projectile_motion.h"

namespace quenvald {

// A template that has an EnemyProjectile on its root.
class ProjectileTemplateAsset : public TemplateAsset {};

// What a shooter fires. It flies until it meets the hero, an obstacle or the arena's edge.
class EnemyProjectile final : public Component {
public:
    Signal<int> OnHit;
    Signal<EnemyProjectile&> OnDestroy;

    // For the template to bind its looks and sounds to. It is in place and has its direction by onSpawn.
    Signal<> onSpawn;
    Signal<> onDeactivate;

    // Set by the template.
    Collider* collider = nullptr;
    LayerMask blockLayer;

    // Set at each launch.
    Vec3 direction{0};
    const EnemyProjectileMotionData* motionData = nullptr;
    IntVec2 worldBounds;

    void Initialize(const EnemyProjectileMotion& motion, const SceneObject& target, int damageValue);
    // Does nothing to one that is back in its pool.
    void Destroy();
    float Speed() const { return motionData->speed; }

    void FixedUpdate() override;
    void TriggerEntered(Collider& other) override;

private:
    const EnemyProjectileMotion* _motion = nullptr;
    const SceneObject* _target = nullptr;
    int _damageValue = 0;
};

}  // namespace quenvald
