#pragma once

#include "platform/physics/layer_mask.h"

namespace quenvald {

// The collision layers of a run. Of two that touch, the lower hears first: a bullet settles its damage before the enemy
// takes it.
namespace Layers {

inline constexpr int Default = 0;
inline constexpr int Bullet = 1;
inline constexpr int Agent = 2;
inline constexpr int Hero = 3;
inline constexpr int EnemyProjectile = 4;
// Walls, floor and obstacles.
inline constexpr int Block = 5;
inline constexpr int Ultimate = 6;

// Bullets touch agents and blocks; agents the hero and the ultimate; projectiles the hero and blocks.
void SetUpContacts();

}  // namespace Layers

// What is painted over what, from back to front.
namespace SortingLayers {

inline constexpr int Backdrop = -100;
inline constexpr int Stage = -10;
inline constexpr int Shadows = -5;
// Aiming lines and other warnings.
inline constexpr int Warnings = 0;
inline constexpr int Drops = 5;
inline constexpr int Agents = 10;
inline constexpr int AgentLabels = 15;
inline constexpr int Bullets = 20;
inline constexpr int Hero = 30;
inline constexpr int Projectiles = 40;
inline constexpr int Ultimate = 50;
inline constexpr int Effects = 60;
inline constexpr int Foreground = 70;
inline constexpr int FloatingText = 80;

}  // namespace SortingLayers

namespace LayerUtils {

constexpr bool CompareLayer(LayerMask thisLayer, int layerInt) {
    return thisLayer.Contains(layerInt & (LayerCount - 1));
}

}  // namespace LayerUtils

}  // namespace quenvald
