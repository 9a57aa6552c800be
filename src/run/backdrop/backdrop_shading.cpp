/*
 * Turns light parameters into corner tints for scenery, windows, gleams and clouds, and into the
 * sky's colour at a given height. Each function computes its result from its inputs alone and
 * keeps no state between calls.
 */
#include "run/backdrop/backdrop_shading.h"

namespace quenvald {
namespace {

// Keeps a wholly additive cloud from vanishing.
constexpr float LeastCover = 0.05f;

Color Opaque(Color color) {
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), 1};
}

}  // namespace

Shade SceneryShading(const ShaderInputs& inputs) {
    const Color light = Opaque(inputs.GetColor(shader::AmbientColor) + inputs.GetColor(shader::LightColor, Black));
    const Color shadow = light * inputs.GetColor(shader::ShadowColor);
    const float darkness = inputs.GetFloat(shader::ShadowIntensity);
    // With an intensity of 0.8 and a contrast of 0.5 the left side goes 0.4 of the way to the
    // shadow and the right side 0.8.
    const Color left = Lerp(light, shadow, darkness * (1 - inputs.GetFloat(shader::ShadowContrast)));
    const Color right = Lerp(light, shadow, darkness);

    // A missing fog is transparent, so its share fog.a is 0 and the low corners keep their light.
    const Color fog = inputs.GetColor(shader::FogColor, Transparent);
    const auto low = [&](Color side) { return Opaque(Lerp(side, fog, fog.a) * inputs.GetColor(shader::ScreenBottom)); };
    const auto high = [&](Color side) { return Opaque(side * inputs.GetColor(shader::ScreenTop)); };

    Shade shade;
    shade.tint.corners = {low(left), low(right), high(right), high(left)};
    shade.rim = inputs.GetColor(shader::RimColor, Transparent);
    return shade;
}

Shade WindowShading(const ShaderInputs& inputs) {
    return {.tint = inputs.GetColor(shader::WindowsColor, Transparent), .sprite = inputs.GetSprite(shader::Diffuse)};
}

Shade GleamShading(const ShaderInputs& inputs) {
    const Color color = inputs.GetColor(shader::SpecularColor);
    const float high = inputs.GetFloat(shader::SpecIntensity);
    const float low = inputs.GetFloat(shader::SecondarySpecIntensity);
    // The side away from the light gets a fraction of the intensity: 0.8 at power 3 gives 0.8 / 4
    // = 0.2. A negative power counts as 0, which keeps the divisor at 1 or more.
    const auto farSide = [&](float intensity, Symbol power) {
        return color.WithAlpha(intensity / (1 + std::max(0.0f, inputs.GetFloat(power))));
    };

    Shade shade{.blend = Blend::Additive, .sprite = inputs.GetSprite(shader::Normal)};
    shade.tint.corners = {color.WithAlpha(low), farSide(low, shader::SecondarySpecPower),
                          farSide(high, shader::SpecPower), color.WithAlpha(high)};
    return shade;
}

Shade CloudShading(const ShaderInputs& inputs) {
    // Covering less with a brighter colour leaves the same light on more of the sky, which is what adding does.
    const float cover = std::max(LeastCover, 1 - inputs.GetFloat(shader::BlendAddRatio));
    const auto blended = [&](Symbol name) {
        const Color color = inputs.GetColor(name);
        // At a ratio of 0.5 a channel of 0.4 becomes 0.8 and the opacity halves, so the cloud
        // still adds 0.4. A channel above the cover is cut off at 1.
        return Opaque(color * (1 / cover)).WithAlpha(color.a * cover);
    };
    return {.tint = CornerColors::Vertical(blended(shader::CloudAccentColor), blended(shader::CloudColor))};
}

Color SkyColorAt(const PropertyBlock& sky, float height) {
    // Height 0.5 with power 2 and multiplier 1 gives a share of 0.25. The height must not be
    // negative, as a fractional power of it would be NaN.
    const float share =
        std::pow(height, sky.GetFloat(shader::SkyGradientPow, 1)) * sky.GetFloat(shader::SkyGradientMult, 1);
    return Opaque(Lerp(sky.GetColor(shader::BottomColor), sky.GetColor(shader::TopColor), share));
}

}  // namespace quenvald
