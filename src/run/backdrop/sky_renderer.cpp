/*
 * Paints the sky as stacked gradient bands from the horizon upwards, then the stars and the moon
 * over them. Draw takes its colours and the star intensity from the shared material; at an
 * intensity of 0 it stops after the bands. Star places come from the index alone, so nothing is
 * stored between frames and each star stays put.
 */
#include "run/backdrop/sky_renderer.h"

#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/picture_library.h"
#include "platform/time/time.h"
#include "run/arena/arena.h"
#include "run/backdrop/backdrop_shading.h"

namespace quenvald {
namespace {

// Few enough for each to be filled without blending.
constexpr int Bands = 5;

constexpr int StarCount = 90;
// Multiples of these, wrapped around, spread evenly and show no pattern.
constexpr Vec2 StarStride(0.7548777f, 0.5698403f);
constexpr float SizeStride = 0.618034f;
constexpr float StarJitter = 0.04f;
constexpr float SmallestStar = 0.25f;
constexpr float LargestStar = 0.7f;
constexpr double TwinkleSpeed = 1.7;
constexpr float TwinkleDepth = 0.25f;

// In fractions of the screen.
constexpr Vec2 MoonPlace(0.86f, 0.8f);
// The moon comes out after the first stars.
constexpr float MoonRiseIntensity = 0.3f;

float Wrapped(float value) {
    return value - std::floor(value);
}

}  // namespace

void SkyRenderer::Draw(const DrawContext& context) {
    const Material& sky = *SharedMaterial();
    const Vec2 screen = App().screen.size;
    const Affine toScreen = context.view.PlaneToScreen(0);
    // The lower end of the ground line, so that a tilted view leaves no bare wedge between floor
    // and sky.
    const float horizon = std::min(toScreen.MapPoint({0, 0}).y, toScreen.MapPoint({Arena::Width, 0}).y);

    for (int band = 0; band < Bands; ++band) {
        const float from = static_cast<float>(band) / Bands;
        const float to = static_cast<float>(band + 1) / Bands;
        // Band 1 runs from 0.2 to 0.4 of the way up. Its top edge and colour are the bottom ones
        // of band 2, so no seam shows.
        context.list.AddQuad(SolidWhite, {{0, Lerp(horizon, screen.y, from)}, {screen.x, Lerp(horizon, screen.y, to)}},
                             {}, CornerColors::Vertical(SkyColorAt(sky, from), SkyColorAt(sky, to)));
    }
    if (const float intensity = sky.GetFloat(shader::StarsIntensity); intensity > 0) {
        DrawNightLights(context, intensity, horizon / screen.y);
    }
}

void SkyRenderer::DrawNightLights(const DrawContext& context, float intensity, float horizon) const {
    const Vec2 screen = App().screen.size;
    const float pixelsPerUnit = App().screen.PixelsPerCanvasUnit();

    const Vec2 starSize = Pictures().Info(star).size * pixelsPerUnit;
    const AtlasRegion starRegion = context.atlas.Get(star, starSize * LargestStar);
    for (int index = 0; index < StarCount; ++index) {
        const auto i = static_cast<float>(index);
        const Vec2 place(Wrapped(i * StarStride.x + StarJitter * std::sin(i * i)), Wrapped(i * StarStride.y));
        const float rank = Wrapped(i * SizeStride);
        // Swings between 0.5 and 1. The index shifts the phase, so that the stars do not pulse
        // together.
        const float twinkle =
            1 - TwinkleDepth * static_cast<float>(1 + std::sin(Time::SinceStart() * TwinkleSpeed + i));
        // They pale towards the horizon.
        const float opacity = intensity * twinkle * InverseLerp(horizon, MoonPlace.y, place.y);
        // Squaring the rank makes small stars the commoner: a rank of 0.5 gives 0.25 + 0.45 *
        // 0.25, about 0.36 of the picture's size.
        const Vec2 size = starSize * Lerp(SmallestStar, LargestStar, rank * rank);
        context.list.AddQuad(starRegion, Rect::Around(place * screen, size), {}, White.WithAlpha(opacity));
    }

    const Vec2 moonSize = Pictures().Info(moon).size * pixelsPerUnit;
    // At an intensity of 0.65 the moon is half opaque.
    context.list.AddQuad(context.atlas.Get(moon, moonSize), Rect::Around(MoonPlace * screen, moonSize), {},
                         White.WithAlpha(InverseLerp(MoonRiseIntensity, 1, intensity)));
}

}  // namespace quenvald
