/*
 * Registers the enemy templates as asset kinds, sets up the damage numbers and particles that a
 * scene's enemies share, and prewarms pictures. The damage number is a template built in code: a
 * root with the logic, and a child that is animated and switched off by its own clip. Prewarming
 * follows an enemy's behaviours to find the others it splits into and the shots it fires.
 */
#include "run/enemies/templates/enemy_looks.h"

#include "framework/catalog/asset_kinds.h"
#include "platform/animation/animator.h"
#include "platform/app/application.h"
#include "platform/graphics/graphics.h"
#include "platform/text/world_label.h"
#include "run/arena/layers.h"
#include "run/enemies/behaviors/shooter.h"
#include "run/enemies/behaviors/split.h"
#include "run/enemies/presentation/enemy_damage_text.h"
#include "run/enemies/presentation/enemy_damage_text_spawner.h"
#include "run/enemies/presentation/enemy_effects.h"
#include "run/enemies/templates/enemy_projectile_template.h"
#include "run/enemies/templates/enemy_template.h"

namespace quenvald {
namespace {

constexpr int PrespawnedDamageTexts = 40;
// World units: about 55 canvas units tall, a number that reads at a glance in the thick of a fight.
constexpr float DamageNumberSize = 27;
constexpr Color CriticalGold = Color::Rgb(0xffc933);
// Used both by the clips and by EnemyDamageText, so that the two agree on how far a number rises
// and how large it gets.
constexpr EnemyDamageText::Flight HitFlight{.rise = 62, .largestScale = 1.3f};
constexpr EnemyDamageText::Flight CriticalHitFlight{.rise = 84, .largestScale = 1.75f};

// A plain hit lasts 0.5 s and settles at its normal size, a critical one 0.7 s at 1.3 times that.
// Both fade over their last 0.1 s, and the Gone event falls on the moment the ink is fully clear.
Animations DamageTextClips() {
    constexpr auto Ink = &WorldLabel::color;
    // clang-format off
    static const Animations clips = MakeAnimations({.clips = {
        AnimationClip(EnemyDamageText::HitClip).FadeIn(0).Event(0.5f, "Gone")
            .Move("", {{0, {0, 10}}, {0.12f, {0, 40}}, {0.5f, {0, HitFlight.rise}}})
            .Scale("", {{0, HitFlight.largestScale}, {0.1f, 1}})
            .Set<Ink>("", {{0.4f, TextCream}, {0.5f, TextCream.WithAlpha(0)}}),
        AnimationClip(EnemyDamageText::CriticalHitClip).FadeIn(0).Event(0.7f, "Gone")
            .Move("", {{0, {0, 10}}, {0.12f, {0, 48}}, {0.7f, {0, CriticalHitFlight.rise}}})
            .Scale("", {{0, CriticalHitFlight.largestScale}, {0.1f, 1.2f}, {0.18f, 1.3f}})
            .Set<Ink>("", {{0.6f, CriticalGold}, {0.7f, CriticalGold.WithAlpha(0)}}),
    }});
    // clang-format on
    return clips;
}

void BuildDamageText(SceneObject& root) {
    // The label is a child so that the clips can move, scale and switch it off while the root
    // stays active and keeps its place.
    SceneObject& number = root.AddChild("Number");
    auto& label = number.Add<WorldLabel>("", TextStyle{.size = DamageNumberSize, .outline = 0.12f});
    label.sortingLayer = SortingLayers::FloatingText;

    auto& text = root.Add<EnemyDamageText>();
    text.damageText = &label;
    text.hitFlight = HitFlight;
    text.criticalHitFlight = CriticalHitFlight;
    text.textAnimator = &number.Add<Animator>(DamageTextClips());
    // Once it has faded, it costs nothing for the rest of its second.
    text.textAnimator->onEvent.Subscribe(number, [&number] { number.SetActive(false); });
}

// Calls itself for what an enemy splits into. The chain of splits has to end, for nothing here
// remembers enemies already seen, and each split must name an agent.
void Prewarm(const AgentData& enemy) {
    // Templates and behaviours of other kinds fail the cast and are passed over.
    if (const auto* look = dynamic_cast<const EnemyTemplate*>(enemy.agentTemplate)) look->PrewarmPictures();
    for (const CustomBehaviorData* behavior : enemy.customBehaviors) {
        if (const auto* split = dynamic_cast<const SplitBehaviorData*>(behavior)) Prewarm(*split->agent);
        const auto* shooter = dynamic_cast<const ProjectileBehaviorData*>(behavior);
        const auto* shot =
            shooter ? dynamic_cast<const EnemyProjectileTemplate*>(shooter->projectileTemplate) : nullptr;
        if (shot) App().graphics->atlas.Prewarm(shot->picture);
    }
}

}  // namespace

void AddEnemyTemplateKinds(AssetKinds& kinds) {
    kinds.Add<EnemyTemplate, EnemyProjectileTemplate>();
}

void AddEnemyPresentation(SceneObject& parent, AgentManager& agentManager) {
    auto& numbers = parent.AddChild("EnemyDamageTexts").Add<EnemyDamageTextSpawner>();
    numbers.agentManager = &agentManager;
    numbers.enemyDamageTextTemplate = {"EnemyDamageText", BuildDamageText};
    // Made ahead, so that a burst of hits early in a fight finds its numbers ready.
    numbers.amountToPrespawn = PrespawnedDamageTexts;
    // Now rather than at the first hit.
    EnemyEffects::OfScene();
}

void PrewarmEnemyPictures(std::span<const AgentData* const> enemies) {
    for (const AgentData* enemy : enemies) {
        Prewarm(*enemy);
    }
}

}  // namespace quenvald
