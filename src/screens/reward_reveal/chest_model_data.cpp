/*
 * Turns a chest's pictures and light colour into a scene object with lights, a layered body,
 * particles and an animator. Build gives the parts the names that the clips address, so a part
 * renamed here loses its motion. The clips' events come back through the animator and set off
 * particles and sounds. On the catalog side the record is read and checked, and two models are
 * looked up by fixed names.
 */
#include "screens/reward_reveal/chest_model_data.h"

#include "framework/catalog/asset_manager.h"
#include "framework/catalog/record_faults.h"
#include "framework/catalog/record_reader.h"
#include "platform/animation/animator.h"
#include "platform/effects/ui_particles.h"
#include "platform/kit/kit.h"
#include "progression/catalog/database_config.h"
#include "screens/reward_reveal/chest_clips.h"

namespace quenvald {
namespace {

constexpr char GiftModelName[] = "gift_model";
constexpr char GoldChestModelName[] = "gold_chest_model";

constexpr float ChestSize = 400;
// Where the pictures have the lid's seam and the chest's feet, from their middle.
constexpr Vec2 Seam{0, ChestSize*(0.5f - 136.0f / 256)};
// Comes to 164 below the middle. Seam lies 12.5 below it, since 136 / 256 is 0.53125 and 400 *
// (0.5 - 0.53125) is -12.5.
constexpr Vec2 Feet{0, ChestSize * -0.41f};

// A picture that turns and scales about a point of it.
RectTransform& AddLayer(SceneObject& parent, std::string name, Sprite picture, Vec2 pivot) {
    // The joint sits at the pivot and the picture is shifted back by the same amount, so at rest
    // the picture is centred on its parent: -12.5 and +12.5 cancel for Seam. That keeps layers cut
    // from one canvas aligned while each turns about its own joint.
    RectTransform& joint = AddElement(parent, std::move(name)).PlaceCentre(Anchor::Centre, pivot, Vec2(0));
    kit::AddIcon(joint, "Picture", ChestSize, picture).Transform().SetAnchoredPosition(-pivot);
    return joint;
}

SceneObject& AddLight(SceneObject& parent, std::string name, Vec2 place, Vec2 size, Color tint) {
    RectTransform& light = AddElement(parent, std::move(name)).PlaceCentre(Anchor::Centre, place, size);
    light.Add<Image>(Sprite("ui/glow"), tint);
    return light;
}

void AddBody(SceneObject& root, const ChestModelData& model) {
    // The same shift as in AddLayer, one level up: Body sits at the feet, so squashes press the
    // chest against the ground, and Layers undoes the offset so that its children can use places
    // measured from the middle.
    RectTransform& body = AddElement(root, "Body").PlaceCentre(Anchor::Centre, Feet, Vec2(0));
    RectTransform& layers = AddElement(body, "Layers").SetAnchoredPosition(-Feet);
    // The order of adding is the stacking. The open lid and the light of the mouth go behind the
    // base and stay inactive until Open shows them.
    if (model.openLid) AddLayer(layers, "OpenLid", model.openLid, Seam).Object().SetActive(false);
    AddLight(layers, "Mouth", Seam, {440, 340}, kit::Palette::Cream).SetActive(false);
    AddLayer(layers, "Base", model.base, Seam);
    // The name chooses the animation: Open hides a "Lid" at the burst in favour of the open one,
    // while a "LooseLid" flies off and comes to rest beside the chest.
    AddLayer(layers, model.openLid ? "Lid" : "LooseLid", model.lid, Seam);
}

ParticleSettings Dust() {
    return {.sprite = "fx/puff",
            .burst = 14,
            .lifetime = {0.3f, 0.55f},
            .area = {300, 10},
            .spread = 180,
            .speed = {60, 220},
            .drag = 3,
            .size = {44, 84},
            .colors = {kit::Palette::Lilac.WithAlpha(0.6f)}};
}

ParticleSettings Confetti() {
    using namespace kit::Palette;
    return {.sprite = "fx/confetti",
            .burst = 70,
            .lifetime = {1.3f, 2.2f},
            .area = {180, 10},
            .spread = 100,
            .speed = {600, 1400},
            .gravity = 1100,
            .drag = 1.6f,
            .size = {18, 32},
            .rotation = {0, 360},
            .spin = {-540, 540},
            .colors = {Gold, Sky, Green, Red, Cream}};
}

// Serves both the large burst of the opening and the small spurt of each reward, which differ only
// in count.
ParticleSettings Stars(int count, Color light) {
    return {.sprite = "fx/star",
            .burst = count,
            .lifetime = {0.5f, 0.9f},
            .area = {140, 10},
            .spread = 150,
            .speed = {380, 900},
            .gravity = 700,
            .drag = 2,
            .size = {24, 52},
            .spin = {-240, 240},
            .colors = {light, kit::Palette::Cream}};
}

// Emits at a steady rate from the moment it is enabled, whereas the other effects wait for Play.
// The size grows from 0 and returns to it, so sparks neither pop in nor out.
ParticleSettings Twinkles(Color light) {
    return {.sprite = "fx/spark",
            .playOnEnable = true,
            .rate = 9,
            .lifetime = {0.7f, 1.3f},
            .radius = 250,
            .spread = 30,
            .speed = {10, 50},
            .size = {20, 46},
            .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}},
            .colors = {light, White}};
}

UiParticles& AddParticles(SceneObject& root, std::string name, Vec2 place, ParticleSettings settings) {
    return AddElement(root, std::move(name)).SetAnchoredPosition(place).Add<UiParticles>(std::move(settings));
}

void AddEffects(Animator& animator, Color light) {
    SceneObject& root = animator.Object();
    AddParticles(root, "Twinkles", Seam, Twinkles(light));
    UiParticles& dust = AddParticles(root, "Dust", Feet, Dust());
    UiParticles& confetti = AddParticles(root, "Confetti", Seam, Confetti());
    UiParticles& burst = AddParticles(root, "Burst", Seam, Stars(26, light));
    UiParticles& spurt = AddParticles(root, "Spurt", Seam, Stars(9, light));

    // The emitters are children of root and the subscription is tied to root as well, so the
    // captured references and the handler belong to one object tree.
    animator.onEvent.Subscribe(root, [&dust, &confetti, &burst, &spurt](Symbol event) {
        if (event == Symbol(ChestEvent::Land)) {
            dust.Play();
            PlaySound("ui/chest_land");
        } else if (event == Symbol(ChestEvent::Burst)) {
            confetti.Play();
            burst.Play();
            PlaySound("ui/chest_open");
        } else if (event == Symbol(ChestEvent::Drop)) {
            // No sound here: ChestOpeningController plays one itself with each line it drops.
            spurt.Play();
        }
    });
}

}  // namespace

void ChestModelData::Read(RecordReader& in) {
    in.Field("base", base).Required();
    in.Field("lid", lid).Required();
    // Optional, and its absence is what selects the lid that lifts off.
    in.Field("openLid", openLid);
    in.Field("light", light);
}

void ChestModelData::Check(const AssetManager& assets, const RecordFaults& faults) const {
    // The first model speaks for all.
    if (this != assets.Single<ChestModelData>()) return;
    // GiftModel and GoldChestModel dereference their lookups, so both names have to be present in
    // the catalog.
    for (const std::string wanted : {GiftModelName, GoldChestModelName}) {
        if (!assets.GetAsset<ChestModelData>(wanted)) faults.Add("the menu needs a chest model named " + wanted);
    }
}

void ChestModelData::Build(SceneObject& root) const {
    root.Add<RectTransform>().SetSize(Vec2(ChestSize));

    // Glow, rays and shadow are added before the body to lie behind it, and Flash after it to
    // cover the chest.
    AddLight(root, "Glow", Seam, Vec2(640), light.WithAlpha(0.6f));
    // A bare parent for the rays, so that the clips can show and scale it without touching the
    // rays' own transform.
    SceneObject& radiance = AddElement(root, "Radiance").SetAnchoredPosition(Seam);
    radiance.SetActive(false);
    kit::AddRays(radiance, "Rays", 980, light);
    AddLight(root, "Shadow", Feet, {560, 130}, Black);
    AddBody(root, *this);
    AddLight(root, "Flash", Seam, Vec2(640), White).SetActive(false);

    AddEffects(root.Add<Animator>(ChestAnimations()), light);
}

const TemplateAsset& GiftModel(const DatabaseConfig& catalog) {
    return *catalog.assetManager.GetAsset<ChestModelData>(GiftModelName);
}

const TemplateAsset& GoldChestModel(const DatabaseConfig& catalog) {
    return *catalog.assetManager.GetAsset<ChestModelData>(GoldChestModelName);
}

}  // namespace quenvald
