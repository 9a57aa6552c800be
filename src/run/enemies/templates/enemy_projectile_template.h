#pragma once

#include "platform/core/color.h"
#include "platform/graphics/sprite.h"
#include "run/enemies/projectiles/enemy_projectile.h"

namespace quenvald {

// How one kind of enemy shot looks: a picture that points right, a trail, and a puff where it ends.
class EnemyProjectileTemplate final : public ProjectileTemplateAsset {
public:
    Sprite picture;
    // Of the collider, which is a little smaller than the picture.
    float radius = 6;
    Color color;
    float trailSeconds = 0.2f;
    // It turns as it flies, instead of pointing along its way.
    bool spins = false;

    void Read(RecordReader& in) override;

protected:
    void Build(SceneObject& root) const override;
};

}  // namespace quenvald
