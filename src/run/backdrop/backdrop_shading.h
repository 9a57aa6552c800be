#pragma once

#include "platform/graphics/material.h"

// The backdrop is painted in its daylight colours, and these functions turn a time of day into tints over it. The
// light comes from the left. A layer reads a look's corners as its own two sides and the screen's bottom and top.
namespace quenvald {

namespace shader {

// Together they light the side that faces the sun; the other one sinks towards the shadow's colour.
inline const Symbol AmbientColor("_AmbientColor");
inline const Symbol LightColor("_LightColor");
inline const Symbol ShadowColor("_ShadowColor");
inline const Symbol ShadowIntensity("_ShadowIntensity");
// At 0 both sides are equally shaded; at 1 the lit one is not shaded at all.
inline const Symbol ShadowContrast("_ShadowContrast");
inline const Symbol RimColor("_RimColor");
inline const Symbol ScreenTop("_GradienScreenTOP");
inline const Symbol ScreenBottom("_GradienScreenBOTTOM");
// Takes the light's place low on the screen, as far as its opacity says.
inline const Symbol FogColor("_FogColor");

// The tower's window panes, and the light behind them.
inline const Symbol Diffuse("_Diffuse");
inline const Symbol WindowsColor("_WindowsColor");

// The tower's edges that face the light. They gleam with the sky's light from above and the horizon's from below; a
// higher power keeps a gleam nearer the lit side.
inline const Symbol Normal("_Normal");
inline const Symbol SpecularColor("_Specularcolor");
inline const Symbol SpecIntensity("_SpecIntensity");
inline const Symbol SpecPower("_SpecPower");
inline const Symbol SecondarySpecIntensity("_SecondarySpecIntensity");
inline const Symbol SecondarySpecPower("_SecondarySpecPower");

inline const Symbol MainTex("_MainTex");

// With TopColor and BottomColor.
inline const Symbol SkyGradientPow("_SkyGradientPow");
inline const Symbol SkyGradientMult("_SkyGradientMult");
inline const Symbol StarsIntensity("_StarsIntensity");

// A cloud's top and its underside.
inline const Symbol CloudColor("_MainColor");
inline const Symbol CloudAccentColor("_AccentColor");
// 0..1, from covering the sky to adding to it.
inline const Symbol BlendAddRatio("_BlendAddRatio");

inline const Symbol PlayerPos("_PlayerPos");

}  // namespace shader

Shade SceneryShading(const ShaderInputs& inputs);
Shade WindowShading(const ShaderInputs& inputs);
Shade GleamShading(const ShaderInputs& inputs);
Shade CloudShading(const ShaderInputs& inputs);

// `height` runs from 0 at the horizon to 1 at the top of the screen.
Color SkyColorAt(const PropertyBlock& sky, float height);

}  // namespace quenvald
