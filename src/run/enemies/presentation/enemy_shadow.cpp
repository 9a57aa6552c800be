/*
 * Pins the shadow's height and depth, and tints it by the enemy's height.
 */
#include "run/enemies/presentation/enemy_shadow.h"

#include "platform/graphics/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

void EnemyShadow::LateUpdate() {
    Object().SetPosition({Object().Position().x, yPos, zPos});
    // At 300 of the default 600, the two colours mix evenly.
    sprite->color = Lerp(bottomColor, topColor, enemyTransform->Position().y / stageHeight);
}

}  // namespace quenvald
