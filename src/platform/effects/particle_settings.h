#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/effects/gradient.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

// One number, or two between which each particle draws its own.
struct Between {
    constexpr Between(float value) : min(value), max(value) {}
    constexpr Between(float least, float most) : min(least), max(most) {}

    float min;
    float max;
};

// Whether particles stay behind when their emitter moves, or move, turn and scale with it.
enum class ParticleSpace { World, Local };

// All that makes one effect. Lengths are in the emitter's own units, times in seconds and angles in degrees,
// anticlockwise from the right. The white pictures in content/art/fx are made to be tinted.
//
//     {.sprite = "fx/shard", .burst = 12, .lifetime = {0.3f, 0.6f}, .speed = {80, 200}, .gravity = 500,
//      .size = {6, 12}, .spin = {-360, 360}, .colors = {Ice, White}}
struct ParticleSettings {
    Sprite sprite = "fx/dot";
    Blend blend = Blend::Alpha;

    // When they appear

    bool playOnEnable = false;
    // So many at once on Play, and again after every interval if there is one.
    int burst = 0;
    float burstInterval = 0;
    // So many a second while it plays.
    float rate = 0;
    // It stops by itself after this long.
    float duration = std::numeric_limits<float>::infinity();
    Between lifetime = 0.5f;

    // Where they appear: anywhere in a box around the emitter, and up to `radius` away from there.

    Vec2 area{0};
    float radius = 0;

    // How they move

    float direction = 90;
    // The width of the fan around the direction.
    float spread = 360;
    Between speed = 0;
    // Downwards; smoke has a negative one.
    float gravity = 0;
    // At 1 they keep about a third of their speed after a second.
    float drag = 0;

    // How they look

    // The picture's width. Its height keeps the picture's proportions.
    Between size = 10;
    // Multiplies the size, over 0..1. Keep its peak near 1: the picture is rasterised for the plain size.
    Curve sizeOverLife;
    Between rotation = 0;
    Between spin = 0;
    // Points the picture's right side along the path instead, for sparks and streaks.
    bool faceMotion = false;
    // Each particle takes one of these, which is then multiplied by the gradient.
    std::vector<Color> colors;
    Gradient colorOverLife{White, White, Transparent};

    // Unless set, it is World in the world and Local in the interface.
    std::optional<ParticleSpace> space;
    // Goes on through a pause. The interface's particles always do.
    bool unscaledTime = false;
    // While this many are alive, no more appear.
    int maxParticles = 500;
};

// What can differ from one burst of a shared emitter to the next.
struct BurstOptions {
    // Instead of the settings' burst.
    std::optional<int> count;
    Color tint;
    // Of the whole effect: sizes, speeds and the area.
    float scale = 1;
    // Added to the settings' direction.
    float turn = 0;
};

}  // namespace quenvald
