#include "run/bullets/bullet_layouts.h"

#include <algorithm>
#include <vector>

#include "framework/catalog/record_reader.h"
#include "platform/effects/particle_emitter.h"
#include "platform/effects/trail_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/time/time.h"
#include "run/arena/layers.h"
#include "run/bullets/bullet_ability_manager.h"
#include "run/bullets/bullet_manager.h"
#include "run/drops/visual_utilities.h"
#include "run/time/game_time.h"

namespace quenvald {
namespace {

// Within the bullets' sorting layer. The three elements are made to be seen together.
enum Order { TrailOrder, FlameOrder, LightningOrder, FrostOrder, BodyOrder };

// The elements are drawn for a bullet of this radius, and grow more slowly than the bullet does.
constexpr float ElementRadius = 6;

// The emitters that all bullets share, since their own would vanish with them.
class BulletSparks final : public Component {
public:
    ParticleEmitter* glint = nullptr;
    ParticleEmitter* ring = nullptr;
    ParticleEmitter* puff = nullptr;
};

class Spinner final : public Component {
public:
    explicit Spinner(float degreesPerSecond) : _speed(degreesPerSecond) {}

    void Update() override {
        Object().SetLocalRotation(std::fmod(Object().LocalRotation() + _speed * GameTime::DeltaTime(), 360.0f));
    }

private:
    float _speed;
};

// Mirrors the pictures of the elements that show back and forth, which is all that fire and sparks need at this size,
// and keeps their tails behind a bullet that has turned back. It runs while any of them shows.
class Flicker final : public Component {
public:
    explicit Flicker(const Bullet& bullet) : _bullet(bullet) {}

    void Add(SpriteRenderer& picture) { _pictures.push_back(&picture); }

    // After a picture is switched on or off.
    void Refresh() {
        _stale = true;
        SetComponentEnabled(
            std::ranges::any_of(_pictures, [](const SpriteRenderer* p) { return p->IsComponentEnabled(); }));
    }

    // The pictures change only a few times a second, and a crowd has thousands of them: they are touched only then.
    void Update() override {
        const bool flipped = static_cast<std::int64_t>(Time::SinceStart() * FlipsPerSecond) % 2 == 1;
        const bool returning = _bullet.isReturning;
        if (!_stale && flipped == _flipped && returning == _returning) return;
        for (SpriteRenderer* picture : _pictures) {
            if (!picture->IsComponentEnabled()) continue;
            picture->flipX = flipped;
            picture->flipY = returning;
        }
        _flipped = flipped;
        _returning = returning;
        _stale = false;
    }

private:
    static constexpr double FlipsPerSecond = 14;

    const Bullet& _bullet;
    // What the pictures that show were last given, unless one has been switched on since.
    bool _flipped = false;
    bool _returning = false;
    bool _stale = true;
    std::vector<SpriteRenderer*> _pictures;
};

SpriteRenderer& AddPicture(SceneObject& object, Sprite sprite, Vec2 pivot, Order order) {
    auto& picture = object.Add<SpriteRenderer>(sprite);
    picture.pivot = pivot;
    picture.sortingLayer = SortingLayers::Bullets;
    picture.sortingOrder = order;
    return picture;
}

ParticleEmitter* AddEmitter(SceneObject& parent, std::string name, const ParticleSettings& settings) {
    auto& emitter = parent.AddChild(std::move(name)).Add<ParticleEmitter>(settings);
    emitter.sortingLayer = SortingLayers::Bullets;
    return &emitter;
}

}  // namespace

BulletManager& AddBulletManager(SceneObject& parent) {
    SceneObject& root = parent.AddChild("BulletManager");
    auto& sparks = root.Add<BulletSparks>();
    sparks.glint = AddEmitter(root, "Glints",
                              {.sprite = "fx/spark",
                               .burst = 1,
                               .lifetime = 0.18f,
                               .size = 18,
                               .sizeOverLife = {{0, 1}, {1, 0.2f}},
                               .rotation = {0, 90},
                               .maxParticles = 60});
    sparks.ring = AddEmitter(root, "Rings",
                             {.sprite = "fx/ring",
                              .burst = 1,
                              .lifetime = 0.26f,
                              .size = 84,
                              .sizeOverLife = {{0, 0.25f}, {0.4f, 0.8f}, {1, 1}},
                              .maxParticles = 20});
    sparks.puff = AddEmitter(root, "Puffs",
                             {.sprite = "fx/puff",
                              .burst = 4,
                              .lifetime = {0.2f, 0.32f},
                              .speed = {30, 80},
                              .size = {12, 20},
                              .sizeOverLife = {{0, 1}, {1, 0.4f}},
                              .rotation = {0, 360},
                              .maxParticles = 80});

    auto& manager = root.Add<BulletManager>();
    manager.bulletAbilityManager = &root.Add<BulletAbilityManager>();
    return manager;
}

void BulletTemplate::Read(RecordReader& in) {
    in.Field("sprite", sprite).Required();
    in.Field("pivot", pivot);
    in.Field("radius", radius).Above(0);
    in.Field("spin", spin);
    in.Field("isFragment", isFragment);
    in.Field("trailColor", trailColor);
    in.Field("trailWidth", trailWidth).Above(0);
    in.Field("trailSeconds", trailSeconds).Above(0);
    in.Field("burstSound", burstSound);
}

void BulletTemplate::Build(SceneObject& root) const {
    root.layer = Layers::Bullet;
    root.Add<CircleCollider>(radius);
    auto& bullet = root.Add<Bullet>();
    bullet.agentLayer = LayerMask::Of(Layers::Agent);
    bullet.blockLayer = LayerMask::Of(Layers::Block);

    SceneObject& body = spin != 0 ? root.AddChild("Body").Add<Spinner>(spin).Object() : root;
    AddPicture(body, sprite, pivot, BodyOrder);
    if (isFragment) return;

    AddElements(bullet, AddTrail(root));
    BindSparks(bullet);
}

TrailRenderer& BulletTemplate::AddTrail(SceneObject& root) const {
    auto& trail = root.Add<TrailRenderer>(
        trailSeconds, RibbonStyle{.width = trailWidth, .endScale = 0.2f, .color = trailColor, .endTint = Transparent});
    trail.segments = 1;
    trail.sortingLayer = SortingLayers::Bullets;
    trail.sortingOrder = TrailOrder;
    root.Add<ClearTrailOnDeactivate>().trail = &trail;
    return trail;
}

// An element is a picture on the bullet itself, switched with its effect: in a crowd, a child object for each would be
// three more to move and to switch on and off with every bullet.
void BulletTemplate::AddElements(Bullet& bullet, TrailRenderer& trail) const {
    SceneObject& root = bullet.Object();
    const float scale = std::sqrt(radius / ElementRadius);
    auto& flicker = root.Add<Flicker>(bullet);
    flicker.SetComponentEnabled(false);
    const auto add = [&](BulletEffect& effect, const std::string& element, float pivotY, Order order, Color streak) {
        SpriteRenderer& picture = AddPicture(root, "bullets/" + element, {0.5f, pivotY}, order);
        picture.size = picture.Size() * scale;
        picture.SetComponentEnabled(false);
        flicker.Add(picture);
        effect.onEnabledChanged.Subscribe(picture, [this, &picture, &flicker, &trail, streak](bool enabled) {
            picture.SetComponentEnabled(enabled);
            flicker.Refresh();
            trail.style.color = enabled ? streak : trailColor;
        });
        bullet.effects.push_back(&effect);
    };
    add(root.Add<FlameBulletEffect>(), "flame", 0.72f, FlameOrder, Color::Rgb(0xff8a2b, 0.85f));
    add(root.Add<FrostBulletEffect>(), "frost", 0.5f, FrostOrder, Color::Rgb(0x9df3ff, 0.9f));
    add(root.Add<LightningBulletEffect>(), "lightning", 0.85f, LightningOrder, Color::Rgb(0xffec5c, 0.9f));
}

void BulletTemplate::BindSparks(Bullet& bullet) const {
    auto* sparks = bullet.Object().FindInParents<BulletSparks>();
    if (!sparks) return;

    auto& events = bullet.Object().Add<BulletEvents>();
    events.bullet = &bullet;
    events.onBulletDisabled.Subscribe(*sparks,
                                      [sparks, &bullet] { sparks->glint->BurstAt(bullet.Object().Position()); });
    if (!burstSound) return;

    bullet.OnImpact.Subscribe(*sparks, [this, sparks](Bullet& burst) {
        const BurstOptions tinted{.tint = trailColor.WithAlpha(0.9f)};
        sparks->ring->BurstAt(burst.Object().Position(), tinted);
        sparks->puff->BurstAt(burst.Object().Position(), tinted);
        PlaySound(burstSound, 0.7f);
    });
}

}  // namespace quenvald
