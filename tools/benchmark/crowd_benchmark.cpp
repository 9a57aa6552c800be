// A crowd of moving sprites with colliders: one enemy to five bullets, as in a heavy fight. The arena grows with the
// crowd, so the density stays that of 600 in the game's own arena, and the camera backs off to keep all in view.

#include "frame_meter.h"
#include "platform/core/random.h"
#include "platform/effects/particle_emitter.h"
#include "platform/effects/trail_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/host/simulation.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace quenvald {
namespace {

constexpr Vec2 GameArena{360, 520};
constexpr float CrowdOfGameArena = 600;
constexpr int BulletsToAnEnemy = 5;

constexpr int EnemyLayer = 1;
constexpr int BulletLayer = 2;

// Flies straight, turns back at the arena's walls, and throws sparks when it is hit if it is given an emitter.
class Drifter final : public Component {
public:
    Drifter(Vec2 arena, Vec2 velocity) : _arena(arena), _velocity(velocity) {}

    // May stay null, and then a hit does nothing. Bullets are never given one, so a hit throws
    // sparks from the enemy's side only.
    ParticleEmitter* sparks = nullptr;

    void Update() override {
        const Vec3 position = Object().LocalPosition() + Vec3(_velocity * Time::DeltaTime(), 0);
        for (const int axis : {0, 1}) {
            // Each axis turns by itself, so leaving by a corner reverses both. The step that
            // crosses the wall is still taken.
            if (position[axis] < 0 || position[axis] > _arena[axis]) _velocity[axis] *= -1;
        }
        Object().SetLocalPosition(position);
    }

    void TriggerEntered(Collider& /*other*/) override {
        if (sparks) sparks->BurstAt(Object().Position());
    }

private:
    Vec2 _arena;
    Vec2 _velocity;
};

void AddCamera(Vec2 arena) {
    SceneObject& object = SceneRoot().AddChild("Camera");
    // Half the height of a view that is as wide as the arena, in the proportions of the reference
    // screen. Dividing it by the tangent of half the field of view gives the distance, so an arena
    // twice as wide puts the camera twice as far back.
    const float halfHeight = arena.x / 2 * ReferenceSize.y / ReferenceSize.x;
    object.SetPosition({arena / 2.0f, -halfHeight / std::tan(Radians(object.Add<Camera>().fieldOfView / 2))});
}

SceneObject& AddDrifter(Vec2 arena, int layer, float speed, Sprite picture, Vec2 size) {
    SceneObject& object = SceneRoot().AddChild("Drifter");
    object.layer = layer;
    object.SetPosition({Vec2{Random::Value(), Random::Value()} * arena, 0});
    // Normalising leaves only the direction to chance: all drifters of a kind have the same speed.
    object.Add<Drifter>(arena, Normalized(Random::InsideCircle()) * speed);
    auto& renderer = object.Add<SpriteRenderer>(picture);
    renderer.size = size;
    renderer.sortingOrder = layer;
    return object;
}

void AddEnemy(Vec2 arena, ParticleEmitter* sparks) {
    SceneObject& enemy = AddDrifter(arena, EnemyLayer, 80, "fx/puff", {24, 24});
    // Half the sprite's width of 24, so the circle just fits inside the picture.
    enemy.Add<CircleCollider>(12.0f);
    enemy.Get<Drifter>().sparks = sparks;
}

void AddBullet(Vec2 arena, bool withTrail) {
    const Vec2 size{10, 6};
    SceneObject& bullet = AddDrifter(arena, BulletLayer, 300, "fx/shard", size);
    // The turn is drawn apart from the velocity, so a bullet need not point the way it flies.
    bullet.SetRotation(Random::Range(0.0f, 360.0f));
    bullet.Add<BoxCollider>(size);
    if (withTrail) bullet.Add<TrailRenderer>(0.15f).segments = 2;
}

ParticleEmitter& AddSparks(int crowd) {
    // One emitter serves all enemies, and its limit grows with the crowd: 1,000 drifters may have
    // 2,000 particles.
    return SceneRoot().AddChild("Sparks").Add<ParticleEmitter>(ParticleSettings{
        .sprite = "fx/spark", .burst = 3, .lifetime = 0.2f, .speed = {40, 120}, .maxParticles = crowd * 2});
}

void MeasureCrowd(benchmark::State& state, bool withEffects) {
    const auto crowd = static_cast<int>(state.range(0));
    // The area must grow in step with the crowd, so each side grows with the square root: 2,400
    // drifters would get sides twice as long, 720 by 1040.
    const Vec2 arena = GameArena * std::sqrt(static_cast<float>(crowd) / CrowdOfGameArena);

    Simulation simulation;
    simulation.Launch();
    ThePhysics().SetTouchingLayers({{EnemyLayer, BulletLayer}});
    AddCamera(arena);
    // Made before the crowd, since each enemy takes the pointer when it is added.
    ParticleEmitter* sparks = withEffects ? &AddSparks(crowd) : nullptr;
    for (int i = 0; i < crowd; ++i) {
        // Every sixth drifter is an enemy, beginning with the first: a crowd of 100 has 17 enemies
        // and 83 bullets.
        if (i % (BulletsToAnEnemy + 1) == 0) {
            AddEnemy(arena, sparks);
        } else {
            AddBullet(arena, withEffects);
        }
    }
    MeasureFrames(state, simulation);
}

void Sprites(benchmark::State& state) {
    MeasureCrowd(state, false);
}

void SpritesWithEffects(benchmark::State& state) {
    MeasureCrowd(state, true);
}

BENCHMARK(Sprites)->Arg(100)->Arg(1'000)->Arg(10'000)->Apply(RepeatFrames);
// The same size as the middle case of Sprites, so the gap between the two is what trails and
// sparks cost.
BENCHMARK(SpritesWithEffects)->Arg(1'000)->Apply(RepeatFrames);

}  // namespace
}  // namespace quenvald
