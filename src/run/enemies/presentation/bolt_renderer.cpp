/*
 * Keeps a short list of lightning bolts, ages them each frame and draws each as two ribbons, a
 * wide edge under a thinner core. Strike stores only the end points and a random seed; Paint
 * rebuilds the zigzag from that seed at every draw, so no shape has to be stored.
 */
#include "run/enemies/presentation/bolt_renderer.h"

#include "platform/core/random.h"
#include "platform/time/time.h"

namespace quenvald {
namespace {

constexpr std::size_t MostBolts = 12;
constexpr int Segments = 6;
constexpr float BoltSeconds = 0.18f;
// It jumps to another shape this often.
constexpr float FlickerSeconds = 0.06f;
constexpr Color EdgeColor = Color::Rgb(0x6a3fe0);
constexpr Color CoreColor = Color::Rgb(0xfff05a);

}  // namespace

BoltRenderer::BoltRenderer() : RibbonRenderer({}) {
    _bolts.reserve(MostBolts);
}

void BoltRenderer::Strike(Vec2 from, Vec2 to) {
    if (_bolts.size() < MostBolts) _bolts.push_back({from, to, Random::Cosmetic().NextBits()});
}

void BoltRenderer::LateUpdate() {
    for (Bolt& bolt : _bolts) {
        bolt.age += Time::DeltaTime();
    }
    std::erase_if(_bolts, [](const Bolt& bolt) { return bolt.age >= BoltSeconds; });
}

void BoltRenderer::Draw(const DrawContext& context) {
    for (const Bolt& bolt : _bolts) {
        // The width shrinks with age: the edge goes from 8 towards 3.6, the core from 4.8 towards
        // 2.16.
        const float strength = Lerp(1.0f, 0.45f, bolt.age / BoltSeconds);
        Paint(context, bolt, 8 * strength, EdgeColor);
        Paint(context, bolt, 4.8f * strength, CoreColor);
    }
}

void BoltRenderer::Paint(const DrawContext& context, const Bolt& bolt, float width, Color color) {
    style = {.width = width, .endScale = 0.7f, .color = color};
    // Edge and core get the same seed, so their zigzags coincide. At an age of 0.07 the quotient
    // 1.17 is cut to 1, which gives the second shape.
    RandomGenerator shape(bolt.seed + static_cast<std::uint64_t>(bolt.age / FlickerSeconds));
    const Vec2 way = Normalized(bolt.to - bolt.from);
    Vec2 side(-way.y, way.x);
    for (int i = 0; i <= Segments; ++i, side = -side) {
        const float along = static_cast<float>(i) / Segments;
        // The first and last knots don't swerve, so the bolt meets both of its points exactly. The
        // five between them alternate sides.
        const float swerve = i == 0 || i == Segments ? 0 : shape.Range(1.0f, 9.0f);
        AddKnot(context.view, Vec3(Lerp(bolt.from, bolt.to, along) + side * swerve, 0), along);
    }
    PaintKnots(context.list, Ends::Flat);
}

}  // namespace quenvald
