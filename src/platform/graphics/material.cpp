/*
 * Resolves a renderer's parameters through three property blocks and turns them into a Shade.
 * StandardShading reads its inputs by name, and their fallbacks leave a picture as it is: white
 * tints, no glow, no flash and no squish.
 */
#include "platform/graphics/material.h"

#include "platform/app/application.h"
#include "platform/graphics/graphics.h"

namespace quenvald {
namespace {

constexpr float FullRimScale = 3;
constexpr float DefaultRimPower = 3;
// A full squish keeps the area about the same.
constexpr Vec2 SquishStretch{0.25f, -0.22f};

// One translucent colour laid over another, as a single one.
Color Over(Color top, Color bottom) {
    // Half-opaque over half-opaque gives 0.75, with the top colour weighing 0.5 / 0.75, two
    // thirds. The test below keeps two clear colours from dividing by zero.
    const float alpha = top.a + bottom.a * (1 - top.a);
    return alpha > 0 ? Lerp(bottom, top, top.a / alpha).WithAlpha(alpha) : Transparent;
}

}  // namespace

// Arguments are evaluated first, so the globals are searched before the material and the block,
// even when the block has the answer.
float ShaderInputs::GetFloat(Symbol name, float fallback) const {
    return block.GetFloat(name, material.GetFloat(name, globals.GetFloat(name, fallback)));
}

Color ShaderInputs::GetColor(Symbol name, Color fallback) const {
    return block.GetColor(name, material.GetColor(name, globals.GetColor(name, fallback)));
}

Sprite ShaderInputs::GetSprite(Symbol name, Sprite fallback) const {
    return block.GetSprite(name, material.GetSprite(name, globals.GetSprite(name, fallback)));
}

Shade StandardShading(const ShaderInputs& inputs) {
    Shade shade;
    shade.tint = CornerColors::Vertical(inputs.GetColor(shader::BottomColor), inputs.GetColor(shader::TopColor)) *
                 (inputs.GetColor(shader::MainColor) * inputs.GetColor(shader::Tint));

    const Color glow = inputs.GetColor(shader::FresnelColor);
    shade.rim = glow.WithAlpha(glow.a * Clamp01(inputs.GetFloat(shader::FresnelScale) / FullRimScale));
    // The part of the glow that reaches the whole shape: a quarter at power 3, all of it at 0 or
    // below.
    const float spill = 1 / (1 + std::max(0.0f, inputs.GetFloat(shader::FresnelPower, DefaultRimPower)));
    const Color flash = White.WithAlpha(Clamp01(inputs.GetFloat(shader::HitFlash)));
    shade.overlay = Over(flash, glow.WithAlpha(shade.rim.a * spill));

    // At 1 the picture is 1.25 times as wide and 0.78 times as high.
    shade.stretch = Vec2(1) + SquishStretch * inputs.GetFloat(shader::SquishValue);
    return shade;
}

PropertyBlock& ShaderGlobals() {
    return App().graphics->globals;
}

}  // namespace quenvald
