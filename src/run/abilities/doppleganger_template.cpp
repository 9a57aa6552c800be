/*
 * Builds a companion from the hero's model and keeps it in step with the hero. Build assembles the
 * tinted model, the effect component and the wisps at the small entrance size. Once started, the
 * effect copies the hero's animations, listens for later changes and shots, puts the weapon in the
 * companion's hand and grows it to full size. After that, only the rotation is copied by hand, in
 * LateUpdate.
 */
#include "run/abilities/doppleganger_template.h"

#include "framework/catalog/record_reader.h"
#include "platform/animation/animator.h"
#include "platform/effects/particle_emitter.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "progression/catalog/template_sorts.h"
#include "progression/catalog/weapon_data.h"
#include "run/arena/layers.h"
#include "run/hero/hero.h"
#include "run/hero/hero_animation_controller.h"
#include "run/hero/hero_clips.h"
#include "run/hero/hero_model.h"

namespace quenvald {
namespace {

constexpr int BehindTheHero = -100;
constexpr float EntranceSeconds = 0.5f;
// Used both by Build and as the start of the tween, so the first picture and the growth begin at
// the same size.
constexpr float EntranceScale = 0.1f;

ParticleSettings Wisps(Color color) {
    return {.sprite = "fx/spark",
            .playOnEnable = true,
            .burst = 12,
            .rate = 7,
            .lifetime = {0.5f, 0.9f},
            .area = {30, 70},
            .spread = 60,
            .speed = {15, 45},
            .size = {6, 12},
            .colors = {color, White}};
}

}  // namespace

// Needs a Hero among the parents, with its animation controller in place, so the companion must be
// instantiated under the hero.
void DopplegangerAbilityEffect::Started() {
    Hero& hero = *Object().FindInParents<Hero>();
    auto& controller = hero.Object().Get<HeroAnimationController>();
    const Animator& original = *controller.targetAnimator;
    _heroModel = &original.Object();

    Animator& animator = *model->animator;
    animator.SetAnimations(original.GetAnimations());
    // The subscriptions below only report changes from now on, so the attack speed already in
    // force has to be copied once.
    animator.SetFloat(HeroParameter::AttackSpeedMultiplier, original.GetFloat(HeroParameter::AttackSpeedMultiplier));
    controller.OnBoolParameterChanged.Subscribe(animator, &Animator::SetBool);
    controller.OnFloatParameterChanged.Subscribe(animator, &Animator::SetFloat);
    hero.onShoot.Subscribe(animator, [&animator] { animator.Play(HeroClip::Recoil); });

    if (const TemplateAsset* weapon = hero.weaponData->weaponTemplate) {
        Instantiate(weapon->Recipe(), model->weaponParentLeft);
    }
    // The weapon is only now in its hand.
    Pin();
    // Growth over, the pinned parts are released, so that they follow their real scale again, for
    // instance when the hero is resized.
    TweenScale(Object(), scale, EntranceSeconds).From(EntranceScale).SetEase(Ease::OutBack).OnComplete([this] {
        for (SpriteRenderer* part : _pinned) {
            part->rasterScale.reset();
        }
    });
}

// It may enter in the middle of a fight, so while it grows it is drawn from the pictures of the size that it grows
// to, and none of the sizes that it passes is rasterised.
void DopplegangerAbilityEffect::Pin() {
    for (SpriteRenderer* part : model->Object().FindAllInChildren<SpriteRenderer>()) {
        // Pin runs twice, in Build and again once the weapon is there. Skipping parts that already
        // have a raster scale keeps them from being listed twice, and spares a scale set elsewhere
        // from being cleared at the end of the growth.
        if (part->rasterScale) continue;
        part->rasterScale = scale;
        _pinned.push_back(part);
    }
}

void DopplegangerAbilityEffect::LateUpdate() {
    model->Object().SetRotation(_heroModel->Rotation());
}

void DopplegangerTemplate::Read(RecordReader& in) {
    in.Field("color", color);
    in.Field("scale", scale).Above(0);
}

void DopplegangerTemplate::Build(SceneObject& root) const {
    HeroModel& model = AddHeroModel(root, BehindTheHero);
    // The colour is captured by value, so the shading does not refer back to this template.
    model.material->shading = [tint = color](const ShaderInputs& inputs) {
        Shade shade = StandardShading(inputs);
        shade.overlay = tint;
        return shade;
    };
    auto& effect = root.Add<DopplegangerAbilityEffect>();
    // Model and scale must be set before Pin, which reads both.
    effect.model = &model;
    effect.scale = scale;
    root.SetLocalScale(EntranceScale);
    // It is drawn once before it starts.
    effect.Pin();

    SceneObject& wisps = root.AddChild("Wisps");
    wisps.SetLocalPosition({0, HeroModel::Height / 2, 0});
    wisps.Add<ParticleEmitter>(Wisps(color.WithAlpha(1))).sortingLayer = SortingLayers::Hero - 1;
}

}  // namespace quenvald
