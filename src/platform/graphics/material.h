#pragma once

#include <functional>

#include "platform/graphics/draw_list.h"
#include "platform/graphics/property_block.h"

namespace quenvald {

// All that a material can do to a picture.
struct Shade {
    // Multiplies the picture's colours; unequal corners make a gradient.
    CornerColors tint;
    // Covers the picture's shape as far as its opacity says: a flash, or fog.
    CornerColors overlay = Transparent;
    // Glows inwards from the picture's edge.
    Color rim = Transparent;
    // Squash and stretch, about the middle of the picture's lower edge.
    Vec2 stretch{1};
    Blend blend = Blend::Alpha;
    // Takes the place of the renderer's own.
    Sprite sprite;
};

// A renderer's parameters as shading sees them: its property block's, else its material's, else the global ones.
struct ShaderInputs {
    const PropertyBlock& block;
    const PropertyBlock& material;
    const PropertyBlock& globals;

    float GetFloat(Symbol name, float fallback = 0) const;
    Color GetColor(Symbol name, Color fallback = White) const;
    Sprite GetSprite(Symbol name, Sprite fallback = {}) const;
};

// The parameters that StandardShading understands.
namespace shader {

// Both multiply the picture.
inline const Symbol MainColor("_Color");
inline const Symbol Tint("_Tint");
// 0..1, towards white.
inline const Symbol HitFlash("_HitFlash");
// The rim glow. It is off at scale 0 and full at 3; a higher power keeps it nearer the edge.
inline const Symbol FresnelColor("_FresnelColor");
inline const Symbol FresnelScale("_FresnelScale");
inline const Symbol FresnelPower("_FresnelPower");
// 0..1, from at rest to flattened by a landing.
inline const Symbol SquishValue("_SquishValue");
// A vertical gradient.
inline const Symbol TopColor("_TopColor");
inline const Symbol BottomColor("_BottomColor");

}  // namespace shader

Shade StandardShading(const ShaderInputs& inputs);

// Named parameters, and the function that turns them into a look each time a renderer is drawn. Renderers share one
// through a std::shared_ptr; copying it makes a private one.
class Material final : public PropertyBlock {
public:
    std::function<Shade(const ShaderInputs&)> shading = StandardShading;
};

// The parameters that every material of the running application sees.
PropertyBlock& ShaderGlobals();

}  // namespace quenvald
