/*
 * Turns enemy events into bursts on a fixed set of shared emitters, all on one scene object.
 * OfScene finds or builds that object and fills it through AddEmitters before handing it out,
 * since the effect methods use their emitters without a check. Larger effects are put together
 * from smaller ones, as a critical hit from streaks and a ring, and most sizes go through
 * ScaleFor.
 */
#include "run/enemies/presentation/enemy_effects.h"

#include "platform/app/per_application.h"
#include "platform/effects/particle_emitter.h"
#include "platform/kit/palette.h"
#include "platform/scene/world.h"
#include "run/arena/layers.h"
#include "run/enemies/presentation/bolt_renderer.h"

namespace quenvald {
namespace {

// The enemy that the emitters' numbers are made for.
constexpr float UsualSize = 48;
constexpr Color Cream = Color::Rgb(0xfff8e0);

// An effect grows more slowly than its enemy, or a boss's would hide the fight.
float ScaleFor(float size) {
    // An enemy 96 wide, twice the usual, gets a scale of about 1.62 instead of 2. One of 48 gets
    // exactly 1.
    return std::pow(size / UsualSize, 0.7f);
}

ParticleEmitter* AddEmitter(SceneObject& object, int limit, ParticleSettings settings) {
    // Nothing ever plays this burst. It makes the emitter set aside room for all its particles.
    settings.burst = settings.maxParticles = limit;
    auto& emitter = object.Add<ParticleEmitter>(std::move(settings));
    emitter.sortingLayer = SortingLayers::Effects;
    return &emitter;
}

}  // namespace

EnemyEffects& EnemyEffects::OfScene() {
    // This is a reference to the application's own handle, so the assignment below is what later
    // calls find.
    auto& current = PerApplication<Handle<EnemyEffects>>();
    // Asked for at every hit, bounce and burn.
    if (EnemyEffects* effects = current.Get()) return *effects;
    auto& made = SceneRoot().AddChild("EnemyEffects").Add<EnemyEffects>();
    current = made;
    made.AddEmitters();
    return made;
}

void EnemyEffects::Hit(Vec2 point, Color color) {
    _drops->BurstAt(point, {.count = 2, .tint = color, .scale = 0.65f});
    _streaks->BurstAt(point, {.count = 3, .tint = Cream, .scale = 0.7f});
}

void EnemyEffects::Critical(Vec2 point) {
    _streaks->BurstAt(point, {.count = 8, .tint = kit::Palette::Gold, .scale = 1.3f});
    // Half the usual size gives a ring at about 0.62 of its full scale, small enough to mark the
    // point of the hit and not the whole enemy.
    Ring(point, UsualSize / 2, kit::Palette::Gold);
}

void EnemyEffects::Burst(Vec2 point, float size, Color color) {
    // Scale raises both the number and the size of particles. At a size of 96 it is about 1.62,
    // which makes 11 puffs and 18 drops. The drops grow only by its square root, about 1.27, so
    // they stay small beside the puffs.
    const float scale = ScaleFor(size);
    _puffs->BurstAt(point, {.count = RoundToInt(7 * scale), .tint = Lerp(color, White, 0.4f), .scale = scale});
    _drops->BurstAt(point, {.count = RoundToInt(11 * scale), .tint = color, .scale = std::sqrt(scale)});
    Ring(point, size, White);
}

void EnemyEffects::Ring(Vec2 point, float size, Color color) {
    _rings->BurstAt(point, {.count = 1, .tint = color, .scale = ScaleFor(size)});
}

void EnemyEffects::Dust(Vec2 foot, float size) {
    // The two bursts start 0.3 of the width to either side of the foot, 14.4 for a size of 48.
    // Their turns of 12 and 168 add up to 180, which makes them mirror images.
    const Vec2 side(size * 0.3f, 0);
    _dust->BurstAt(foot + side, {.count = 2, .scale = ScaleFor(size), .turn = 12});
    _dust->BurstAt(foot - side, {.count = 2, .scale = ScaleFor(size), .turn = 168});
}

void EnemyEffects::Quake(Vec2 foot, float size, Color color) {
    Dust(foot, size);
    // The second pair starts 0.54 of the width out, beyond the first pair's 0.3, so the dust
    // spreads in two steps.
    Dust(foot, size * 1.8f);
    Splinters(foot, RoundToInt(10 * ScaleFor(size)), color);
}

void EnemyEffects::Splinters(Vec2 point, int count, Color color) {
    // The count is used as given. A caller that wants more for a larger enemy scales it
    // beforehand, as Quake does.
    _splinters->BurstAt(point, {.count = count, .tint = color});
}

void EnemyEffects::Puff(Vec2 point, float size, Color color) {
    _puffs->BurstAt(point, {.count = 4, .tint = color, .scale = ScaleFor(size)});
}

void EnemyEffects::Flame(Vec2 point, float size) {
    // The square root damps the scale once more: a size of 96 gives about 1.27.
    _flames->BurstAt(point, {.count = 1, .scale = std::sqrt(ScaleFor(size))});
}

void EnemyEffects::Snowflake(Vec2 point) {
    _flakes->BurstAt(point, {.count = 1});
}

void EnemyEffects::Sparkle(Vec2 point, int count, Color color) {
    _sparkles->BurstAt(point, {.count = count, .tint = color});
}

void EnemyEffects::Bolt(Vec2 from, Vec2 to) {
    // The renderer drops a strike when its list is full, so a bolt may not appear.
    _bolts->Strike(from, to);
}

void EnemyEffects::AddEmitters() {
    // Both curves end at zero, so a particle dwindles away and doesn't vanish at full size.
    const Curve swellAndShrink{{0, 0.5f}, {0.25f, 1}, {1, 0}};
    const Curve shrink{{0.5f, 1}, {1, 0}};
    const Between anyAngle{0, 360};
    const Between tumble{-400, 400};
    SceneObject& root = Object();

    // clang-format off
    _dust = AddEmitter(root, 60, {
        .sprite = "fx/puff", .lifetime = {0.25f, 0.4f}, .direction = 0, .spread = 25, .speed = {40, 100}, .drag = 5,
        .size = {9, 14}, .sizeOverLife = swellAndShrink, .rotation = anyAngle, .colors = {Cream}});
    _puffs = AddEmitter(root, 90, {
        .sprite = "fx/puff", .lifetime = {0.35f, 0.55f}, .radius = 12, .speed = {90, 190}, .gravity = -60, .drag = 6,
        .size = {20, 30}, .sizeOverLife = swellAndShrink, .rotation = anyAngle, .colorOverLife = {}});
    // At scale 1 a ring opens from 0.3 of 92, about 28, to the full 92 at the end of its life.
    _rings = AddEmitter(root, 16, {
        .sprite = "fx/ring", .lifetime = 0.26f, .size = 92, .sizeOverLife = {{0, 0.3f}, {0.35f, 0.8f}, {1, 1}}});
    // The limit of 160 has room for fourteen bursts of 11 drops at the usual enemy size.
    _drops = AddEmitter(root, 160, {
        .sprite = "enemies/fx/drop", .lifetime = {0.4f, 0.65f}, .radius = 8, .spread = 280, .speed = {90, 240},
        .gravity = 620, .drag = 1, .size = {7, 12}, .sizeOverLife = shrink, .colorOverLife = {}});
    _splinters = AddEmitter(root, 80, {
        .sprite = "enemies/fx/splinter", .lifetime = {0.4f, 0.7f}, .area = {30, 6}, .spread = 170, .speed = {90, 250},
        .gravity = 700, .size = {8, 15}, .sizeOverLife = shrink, .rotation = anyAngle, .spin = tumble,
        .colorOverLife = {}});
    _flames = AddEmitter(root, 120, {
        .sprite = "enemies/fx/flame", .lifetime = {0.3f, 0.45f}, .spread = 30, .speed = {25, 50}, .gravity = -90,
        .size = {11, 17}, .sizeOverLife = swellAndShrink, .rotation = {-12, 12}, .colorOverLife = {}});
    _flakes = AddEmitter(root, 80, {
        .sprite = "enemies/fx/flake", .lifetime = {0.6f, 0.9f}, .speed = {4, 16}, .gravity = 40, .size = {9, 14},
        .sizeOverLife = swellAndShrink, .rotation = anyAngle, .spin = {-90, 90}, .colorOverLife = {}});
    _sparkles = AddEmitter(root, 60, {
        .sprite = "fx/spark", .lifetime = {0.3f, 0.5f}, .speed = {10, 80}, .drag = 3, .size = {10, 17},
        .sizeOverLife = swellAndShrink, .colorOverLife = {}});
    // The shortest-lived of the emitters here, which lets the limit of 90 serve many hits in quick
    // succession.
    _streaks = AddEmitter(root, 90, {
        .sprite = "fx/streak", .lifetime = {0.12f, 0.2f}, .speed = {200, 320}, .drag = 6, .size = {14, 22},
        .sizeOverLife = shrink, .faceMotion = true, .colorOverLife = {}});
    // clang-format on

    _bolts = &root.Add<BoltRenderer>();
    // Bolts share the emitters' layer, so they sort with the other effects.
    _bolts->sortingLayer = SortingLayers::Effects;
}

}  // namespace quenvald
