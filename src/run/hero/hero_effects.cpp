/*
 * Builds the hero's looks that lie outside its model and ties most of them to its hooks: shield
 * bubble, dodge word, red flash and bursts of particles. AddHeroEffects makes them all in advance,
 * on or under the hero, apart from the dodge word, which is put beside it. From then on the hooks
 * play them: a hit, for instance, sets off a ring, stars, the flash and a camera jolt together.
 * The running dust is driven by HeroAnimationController instead, which is given a pointer to the
 * emitter. A second call for the same hero would double every effect.
 */
#include "run/hero/hero_effects.h"

#include "framework/localization/translator.h"
#include "platform/animation/animator.h"
#include "platform/effects/particle_emitter.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/text/world_label.h"
#include "platform/tween/tween.h"
#include "run/arena/arena.h"
#include "run/arena/layers.h"
#include "run/camera/camera_shake_controller.h"
#include "run/hero/hero.h"
#include "run/hero/hero_animation_controller.h"
#include "run/hero/hero_model.h"

namespace quenvald {
namespace {

constexpr Vec3 Chest{0, HeroModel::Height / 2, 0};
constexpr Color Hurt = Color::Rgb(0xff4a55);
constexpr Color Health = Color::Rgb(0x7dea55);
constexpr Color Gold = Color::Rgb(0xffd84a);
constexpr Color Fire = Color::Rgb(0xff8a2b);
constexpr Color Sky = Color::Rgb(0xaef0ff);

ParticleEmitter& AddEmitter(Hero& hero, std::string name, const ParticleSettings& settings) {
    auto& emitter = hero.Object().AddChild(std::move(name)).Add<ParticleEmitter>(settings);
    // The place and layer suit the bursts around the body; the dust replaces both afterwards.
    emitter.Object().SetLocalPosition(Chest);
    emitter.sortingLayer = SortingLayers::Effects;
    return emitter;
}

// Takes a hook whatever it carries: onHit sends an int and onRevive a float, and the emitter needs
// neither.
template <class... Args>
void PlayOn(Signal<Args...>& hook, ParticleEmitter& emitter) {
    hook.Subscribe(emitter, [&emitter] { emitter.Play(); });
}

ParticleSettings Ring(Color color, float size) {
    // A single particle that swells: at size 100 it starts at 20, is at 80 after 0.18 seconds and
    // reaches 100 as it ends at 0.45.
    return {.sprite = "fx/ring",
            .burst = 1,
            .lifetime = 0.45f,
            .size = size,
            .sizeOverLife = {{0, 0.2f}, {0.4f, 0.8f}, {1, 1}},
            .colors = {color}};
}

ParticleSettings Rising(Sprite sprite, Color color) {
    // Four particles at once, then 18 a second for half a second, which makes about 13 in all.
    return {.sprite = sprite,
            .burst = 4,
            .rate = 18,
            .duration = 0.5f,
            .lifetime = {0.5f, 0.8f},
            .area = {46, 44},
            .spread = 20,
            .speed = {35, 80},
            .size = {9, 15},
            .sizeOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0.6f}},
            .colors = {color}};
}

ParticleSettings Stars(int count, Color color) {
    return {.sprite = "fx/star",
            .burst = count,
            .lifetime = {0.4f, 0.6f},
            .radius = 10,
            .spread = 220,
            .speed = {110, 230},
            .gravity = 450,
            .size = {8, 14},
            .spin = {-360, 360},
            .colors = {color, White}};
}

void AddGroundEffects(Hero& hero, HeroAnimationController& animation) {
    auto& shadow = hero.Object().AddChild("Shadow").Add<SpriteRenderer>("fx/dot");
    shadow.size = {44, 9};
    // A soft dot: the hero's growing calls for no finer one.
    shadow.rasterScale = 1;
    shadow.color = TextInk.WithAlpha(0.28f);
    shadow.sortingLayer = SortingLayers::Shadows;

    // No burst or rate is set, since HeroAnimationController emits the puffs one a frame while the
    // hero is fast enough.
    auto& dust = AddEmitter(hero, "Dust",
                            {.sprite = "fx/puff",
                             .lifetime = {0.2f, 0.38f},
                             .area = {12, 3},
                             .spread = 120,
                             .speed = {12, 36},
                             .size = {7, 14},
                             .sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 0.4f}},
                             .rotation = {0, 360},
                             .colors = {TextCream.WithAlpha(0.85f)}});
    dust.Object().SetLocalPosition({0, 3, 0});
    dust.sortingLayer = SortingLayers::Drops;
    animation.runningParticles = &dust;
    // The legs start to run at 0.6 units a frame, so a slow run raises no dust.
    animation.runningParticlesThreshold = 1.5f;
}

// Reddens the model and jolts the camera.
class HurtFlash final : public Component {
public:
    // The material is shared with the model, so what is written here shows on the hero. The glow
    // starts transparent, which keeps the model untinted until the first hit.
    explicit HurtFlash(std::shared_ptr<Material> material) : _material(std::move(material)) {
        // A glow of so low a power floods the whole picture.
        _material->SetFloat(shader::FresnelPower, 0.8f);
        _material->SetFloat(shader::FresnelScale, 3);
        _material->SetColor(shader::FresnelColor, Transparent);
        _jolt.duration = 0.25f;
        _jolt.strength = 5;
        _jolt.vibrato = 24;
    }

    void Play() {
        // A second hit within 0.4 seconds would otherwise leave two tweens writing the same color.
        KillTweens(*this);
        // The ease starts slowly, so the red lingers: halfway, at 0.2 seconds, its strength is
        // still 0.75. It ends at 0, which clears the glow.
        TweenNumber(*this, 1, 0, 0.4f, [this](float strength) {
            _material->SetColor(shader::FresnelColor, Hurt.WithAlpha(strength));
        }).SetEase(Ease::InQuad);
        // Looked up at each hit; where there is no such controller, only the flash plays.
        if (auto* camera = FindComponent<CameraShakeController>()) camera->Shake(_jolt);
    }

private:
    std::shared_ptr<Material> _material;
    CameraShakeData _jolt;
};

void AddShield(Hero& hero) {
    // Built at the first call and shared from then on. Up leads by itself to Hold, which loops
    // until the shield is taken down, and Pop leads back to Off.
    static const Animations animations = MakeAnimations(
        {.clips = {
             AnimationClip("Off").Show("Bubble", {{0, false}}),
             AnimationClip("Up").FadeIn(0).Scale("Bubble", {{0, 0.4f}, {0.1f, 1.12f}, {0.18f, 1}}).Then("Hold"),
             AnimationClip("Hold").Loop().Scale("Bubble", {{0, 1}, {0.3f, {1.05f, 0.96f}}, {0.6f, 1}}),
             AnimationClip("Pop")
                 .Scale("Bubble", {{0, 1}, {0.14f, 1.3f}})
                 .Multiply<&SpriteRenderer::color>("Bubble", {{0, White}, {0.14f, Transparent}})
                 .Then("Off"),
         }});

    SceneObject& shield = hero.Object().AddChild("Shield");
    shield.SetLocalPosition(Chest);
    auto& bubble = shield.AddChild("Bubble").Add<SpriteRenderer>("hero/bubble");
    bubble.sortingLayer = SortingLayers::Effects;
    // It comes up in the middle of a fight, and one size, which is prewarmed, will do for all of its swelling.
    bubble.rasterScale = 1;
    auto& animator = shield.Add<Animator>(animations);
    hero.onInvulernabilityActivated.Subscribe(animator, [&animator] { animator.Play("Up"); });
    hero.onInvulernabilityDeactivated.Subscribe(animator, [&animator] {
        // Pop begins with the bubble at full size and color, so playing it while the shield is
        // down would flash one up for a moment.
        if (animator.CurrentClip() != Symbol("Off")) animator.Play("Pop");
    });
}

// The word stays where the dodge happened, and keeps its size whatever the hero's.
void AddDodgeText(Hero& hero) {
    static constexpr float HalfWidth = 42;
    static const Animations animations =
        MakeAnimations({.clips = {AnimationClip("Off").Show("Text", {{0, false}}),
                                  AnimationClip("Show")
                                      .FadeIn(0)
                                      .Scale("Text", {{0, 0.3f}, {0.1f, 1.2f}, {0.2f, 1}, {0.7f, 1}, {0.85f, 0}})
                                      .Move("Text", {{0, {}}, {0.85f, {0, 30}}})
                                      .Then("Off")}});

    // The hero must already have a parent when this runs, because the word is hung there and not
    // under the hero.
    SceneObject& holder = hero.Object().Parent()->AddChild("Dodge");
    auto& label = holder.AddChild("Text").Add<WorldLabel>("", TextStyle{.size = 22});
    label.color = Sky;
    label.sortingLayer = SortingLayers::FloatingText;
    label.Object().Add<Translator>().key = "UI_Hero_Dodge";

    auto& animator = holder.Add<Animator>(animations);
    hero.onDodge.Subscribe(animator, [&hero, &animator] {
        const Vec3 muzzle = hero.BulletSpawnPointPosition();
        // The holder is placed and the clip moves only the text inside it, so the rise of 30
        // starts wherever the holder is. A muzzle at x 10 puts the word's middle at 42, which
        // leaves room for its left half.
        animator.Object().SetPosition({std::clamp(muzzle.x, HalfWidth, Arena::Width - HalfWidth), muzzle.y + 16, 0});
        animator.Play("Show");
    });
}

}  // namespace

void AddHeroEffects(Hero& hero, HeroModel& model, HeroAnimationController& animation) {
    AddGroundEffects(hero, animation);
    AddShield(hero);
    AddDodgeText(hero);

    // The model's material must exist by now, since the constructor of HurtFlash writes to it.
    auto& flash = hero.Object().Add<HurtFlash>(model.material);
    hero.onHit.Subscribe(flash, [&flash] { flash.Play(); });
    PlayOn(hero.onHit, AddEmitter(hero, "HurtRing", Ring(Hurt, 100)));
    PlayOn(hero.onHit, AddEmitter(hero, "HurtStars", Stars(7, Hurt)));
    PlayOn(hero.onDeath, AddEmitter(hero, "DeathStars", Stars(14, Gold)));
    PlayOn(hero.onHealed, AddEmitter(hero, "HealSparkles", Rising("hero/heal", White)));
    PlayOn(hero.onHealed, AddEmitter(hero, "HealRing", Ring(Health, 90)));
    PlayOn(hero.onRevive, AddEmitter(hero, "ReviveRing", Ring(Gold, 190)));
    PlayOn(hero.onRevive, AddEmitter(hero, "ReviveSparkles", Rising("fx/spark", Gold)));
    PlayOn(hero.onUltimateReady, AddEmitter(hero, "Embers", Rising("fx/spark", Fire)));
    PlayOn(hero.onUltimateActivated, AddEmitter(hero, "UltimateRing", Ring(Fire, 220)));
}

}  // namespace quenvald
