/*
 * Builds the phoenix as a tree of sprites, animators and fire emitters from the pictures and
 * numbers that Read takes from a record. Build puts the collider and the UltimatePhoenix component
 * on the root, while the visible rig hangs from a scaled child. The clips find their parts by
 * object name, so the names given in AddBird, AddTail and AddWing must match those in Flight and
 * WingBeat. The dusk and the blaze hang from the root beside the bird, and UltimatePhoenix drives
 * both.
 */
#include "run/ultimate/phoenix_template.h"

#include "framework/catalog/record_reader.h"
#include "platform/animation/animator.h"
#include "platform/app/application.h"
#include "platform/audio/audio_clip.h"
#include "platform/effects/particle_emitter.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "run/abilities/elemental_abilities.h"
#include "run/arena/arena.h"
#include "run/arena/layers.h"
#include "run/ultimate/ultimate_phoenix.h"

namespace quenvald {
namespace {

// From back to front.
enum Order { Glow, Fire, Tail, Pinion, Wing, Crest, Body };

constexpr Color Gold = Color::Rgb(0xffd23f);
constexpr Color Dusk = Color::Rgb(0x1c0c30, 0.68f);
// Enough to cover the tallest screen from anywhere along the flight.
constexpr Vec2 DuskSize{1000, 3000};
// Unscaled: Build multiplies it by the scale for the collider, while the embers take it as their
// area as it stands.
constexpr Vec2 Reach{Arena::Width, 70};

// The pivot is the point of the picture that lies at the given place and that the part turns
// about, so a wing has its pivot at the joint and not in its middle.
SpriteRenderer& AddPart(SceneObject& parent, std::string name, Sprite sprite, Vec2 at, Vec2 pivot, Order order) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLocalPosition({at, 0});
    auto& picture = object.Add<SpriteRenderer>(sprite);
    picture.pivot = pivot;
    picture.sortingLayer = SortingLayers::Ultimate;
    picture.sortingOrder = order;
    return picture;
}

ParticleEmitter& AddFire(SceneObject& parent, Vec2 at, ParticleSettings settings) {
    SceneObject& object = parent.AddChild("Fire");
    object.SetLocalPosition({at, 0});
    auto& fire = object.Add<ParticleEmitter>(std::move(settings));
    fire.sortingLayer = SortingLayers::Ultimate;
    fire.sortingOrder = Fire;
    return fire;
}

ParticleSettings ShedFlames(Color color, Vec2 area, float rate) {
    return {.sprite = "fx/fire",
            .playOnEnable = true,
            .rate = rate,
            .lifetime = {0.45f, 0.85f},
            .area = area,
            .speed = {10, 60},
            .size = {12, 30},
            .sizeOverLife = {{0, 0.7f}, {0.2f, 1}, {1, 0.1f}},
            .rotation = {-20, 20},
            .colors = {Gold, color, color}};
}

ParticleSettings Embers() {
    return {.sprite = "fx/spark",
            .blend = Blend::Additive,
            .playOnEnable = true,
            .rate = 70,
            .lifetime = {0.7f, 1.2f},
            .area = Reach,
            .speed = {20, 90},
            .size = {6, 16},
            .spin = {-200, 200},
            .colors = {Gold, White}};
}

// Sets a burst and no rate: it is fired through BurstAt at a struck enemy, where the other fires
// stream by themselves.
ParticleSettings Blaze(Color color) {
    return {.sprite = "fx/fire",
            .burst = 14,
            .lifetime = {0.3f, 0.55f},
            .radius = 12,
            .speed = {90, 240},
            .drag = 3,
            .size = {16, 32},
            .sizeOverLife = {{0, 1}, {1, 0.2f}},
            .rotation = {-25, 25},
            .colors = {Gold, color, White}};
}

// The pinion trails the wing by a quarter of a beat, which makes the stroke look soft.
const Animations& WingBeat() {
    // Both shoulders share this one set. Wing and pinion end at 0.64 seconds on the angles they
    // began with, so the loop closes without a jump.
    static const Animations beat =
        MakeAnimations({.clips = {AnimationClip("Beat")
                                      .Loop()
                                      .Turn("Wing", {{0, 20}, {0.26f, -24}, {0.64f, 20}})
                                      .Turn("Pinion", {{0, -8}, {0.12f, 14}, {0.4f, -34}, {0.64f, -8}})}});
    return beat;
}

// The tracks close on their first values at 0.64 seconds, the length of WingBeat too. Change one
// length and the body's bob drifts out of step with the wings.
const Animations& Flight() {
    static const Animations flight = MakeAnimations(
        {.clips = {AnimationClip("Fly")
                       .Loop()
                       .Move("Trunk", {{0, {0, -7}}, {0.3f, {0, 9}}, {0.64f, {0, -7}}})
                       .Scale("Crest", {{0, 1}, {0.16f, {0.9f, 1.16f}}, {0.32f, 1}, {0.48f, {0.94f, 1.1f}}, {0.64f, 1}})
                       .Scale("Glow", {{0, 1}, {0.3f, 1.15f}, {0.64f, 1}})
                       .Turn("Plume", {{0, -5}, {0.32f, 5}, {0.64f, -5}})
                       .Turn("LeftPlume", {{0, -8}, {0.34f, 9}, {0.64f, -8}})
                       .Turn("RightPlume", {{0, 8}, {0.34f, -9}, {0.64f, 8}})}});
    return flight;
}

void AddTail(SceneObject& trunk, Sprite plume) {
    constexpr Vec2 Root{0, -32};
    constexpr Vec2 Quill{0.5f, 0.97f};
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& outer = AddPart(trunk, side < 0 ? "LeftPlume" : "RightPlume", plume, Root, Quill, Tail).Object();
        outer.SetLocalRotation(24 * side);
        // The left plume gets -0.82 across, which mirrors the picture, and both outer plumes come
        // out smaller than the middle one.
        outer.SetLocalScale({0.82f * side, 0.82f, 1});
    }
    // Takes the Pinion order, one above Tail, so that the middle plume covers the roots of the
    // outer two.
    AddPart(trunk, "Plume", plume, Root, Quill, Pinion);
}

// It lies over the backdrop and under the fight, so that the enemies stay easy to see.
Animator& AddDusk(SceneObject& root) {
    // The keys are fractions of the flight, because UltimatePhoenix plays the clip at 1 /
    // duration. In a flight of 4 seconds the dusk is full after 0.32 seconds, starts to fade at
    // 2.88 and is gone at 3.92. The key colours multiply the renderer's own, so White means Dusk
    // as it is.
    static const Animations fade =
        MakeAnimations({.clips = {AnimationClip("start").Multiply<&SpriteRenderer::color>(
                            "", {{0, Transparent}, {0.08f, White}, {0.72f, White}, {0.98f, Transparent}})}});

    auto& dusk = root.AddChild("Dusk").Add<SpriteRenderer>();
    dusk.isSolid = true;
    dusk.size = DuskSize;
    dusk.color = Dusk;
    dusk.sortingLayer = SortingLayers::Shadows - 1;
    return dusk.Object().Add<Animator>(fade);
}

}  // namespace

void PhoenixTemplate::Read(RecordReader& in) {
    in.Field("body", body).Required();
    in.Field("crest", crest).Required();
    in.Field("wing", wing).Required();
    in.Field("pinion", pinion).Required();
    in.Field("plume", plume).Required();
    in.Field("fireColor", fireColor);
    // Zero would leave the bird and its collider without any size.
    in.Field("scale", scale).Above(0);
    in.Field("flameData", flameData).Required();
}

void PhoenixTemplate::Build(SceneObject& root) const {
    root.layer = Layers::Ultimate;
    // The scale is set on the Bird child and not on the root, so the collider has to be given it
    // here: at 0.5 it is 35 high instead of 70.
    root.Add<BoxCollider>(Reach * scale);
    AddBird(root);

    auto& phoenix = root.Add<UltimatePhoenix>();
    phoenix.agentLayer = LayerMask::Of(Layers::Agent);
    phoenix.flameData = flameData;
    // UltimatePhoenix::Initialize plays this animator, so it must be in place before that call.
    phoenix.darkenScreen = &AddDusk(root);

    ParticleEmitter& blaze = AddFire(root, Vec2(0), Blaze(fireColor));
    blaze.sortingLayer = SortingLayers::Effects;
    // The signal carries the enemy's position, so one emitter serves all the hits.
    phoenix.onBurn.Subscribe(blaze, [&blaze](Vec3 place) { blaze.BurstAt(place); });
    PlaySound("hero/phoenix");
}

void PhoenixTemplate::Prewarm() const {
    for (const Sprite picture : {body, crest, wing, pinion, plume}) {
        // A picture of 200 by 100 is asked for at 300 by 150 when the scale is 1.5.
        App().graphics->atlas.Prewarm(picture, Pictures().Info(picture).size * scale);
    }
}

// The Flight animator sits on Bird and reaches the parts below it. Only what hangs from Trunk
// bobs; the embers and the glow stay still behind it.
void PhoenixTemplate::AddBird(SceneObject& root) const {
    SceneObject& bird = root.AddChild("Bird");
    bird.SetLocalScale(scale);
    bird.Add<Animator>(Flight());
    AddFire(bird, Vec2(0), Embers());

    SpriteRenderer& glow = AddPart(bird, "Glow", "fx/glow", Vec2(0), Vec2(0.5f), Glow);
    glow.size = Vec2(620, 520);
    glow.color = fireColor;
    glow.blend = Blend::Additive;

    SceneObject& trunk = bird.AddChild("Trunk");
    AddTail(trunk, plume);
    AddFire(trunk, {0, -110}, ShedFlames(fireColor, {70, 110}, 70));
    AddWing(trunk, -1);
    AddWing(trunk, 1);
    AddPart(trunk, "Crest", crest, {0, 52}, {0.5f, 0.15f}, Crest);
    AddPart(trunk, "Body", body, Vec2(0), Vec2(0.5f), Body);
}

// The side is -1 or 1. It places the shoulder and flips it across, so the offsets below are
// written once, for the right wing. On the left the shoulder is at -18, and the wrist, 58 further
// out, at -76 before the wing turns.
void PhoenixTemplate::AddWing(SceneObject& bird, float side) const {
    SceneObject& shoulder = bird.AddChild("Shoulder");
    shoulder.SetLocalPosition({18 * side, 4, 0});
    shoulder.SetLocalScale({side, 1, 1});
    // Each shoulder needs an animator of its own, since the parts on both sides bear the same
    // names.
    shoulder.Add<Animator>(WingBeat());

    SceneObject& arm = AddPart(shoulder, "Wing", wing, Vec2(0), {0.14f, 0.58f}, Wing).Object();
    // A child of the arm, so the wing's turn carries it and its own comes on top: at the start of
    // the beat 20 - 8 = 12 degrees in all.
    SceneObject& hand = AddPart(arm, "Pinion", pinion, {58, 33}, {0.09f, 0.44f}, Pinion).Object();
    AddFire(arm, {40, -25}, ShedFlames(fireColor, {70, 20}, 35));
    AddFire(hand, {60, -5}, ShedFlames(fireColor, {50, 70}, 55));
}

}  // namespace quenvald
