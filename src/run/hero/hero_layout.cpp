/*
 * Assembles the playable hero and joins its parts through signals and pointers. AddPlayingHero
 * makes a group, puts the hero in it, hangs the model below the hero and then adds the
 * controllers, since the hooks bound next need the animator that these carry. Animation and sound
 * subscribe separately, so one shot or hit is answered by both. The bullet manager follows and is
 * linked both ways: it reads the hero's stats, and the hero holds a pointer to it.
 */
#include "run/hero/hero_layout.h"

#include "framework/sound/feedback.h"
#include "platform/animation/animator.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/weapon_data.h"
#include "run/arena/layers.h"
#include "run/bullets/bullet_layouts.h"
#include "run/bullets/bullet_manager.h"
#include "run/drops/drop_layouts.h"
#include "run/enemies/agent_manager.h"
#include "run/hero/hero.h"
#include "run/hero/hero_animation_controller.h"
#include "run/hero/hero_clips.h"
#include "run/hero/hero_effects.h"
#include "run/hero/hero_model.h"
#include "run/hero/hero_visual_controller.h"
#include "run/stats/hero_stats.h"

namespace quenvald {
namespace {

// Well inside the picture, so that a near miss is a miss.
constexpr Vec2 HitBoxSize{20, 44};
// Over the hero's middle: what is straight above it is what it hits.
constexpr Vec3 Muzzle{0, 70, 0};

Hero& AddHero(SceneObject& group, const GameData& gameData) {
    SceneObject& root = group.AddChild("Hero");
    root.layer = Layers::Hero;
    root.SetPosition({gameData.stageWidth / 2, 0, 0});
    // The offset of half the height puts the lower edge at the hero's feet: the box spans 0 to 44
    // above the root.
    root.Add<BoxCollider>(HitBoxSize).offset = {0, HitBoxSize.y / 2};

    auto& hero = root.Add<Hero>();
    hero.gameData = &gameData;
    hero.stats = &root.Add<HeroStats>();
    hero.agentLayer = LayerMask::Of(Layers::Agent);
    // Agrees with the position above, half of the stage's width. Change the two together.
    hero.normalizedXPosition = 0.5f;
    hero.bulletSpawnPoint = &root.AddChild("Muzzle");
    hero.bulletSpawnPoint->SetLocalPosition(Muzzle);
    return hero;
}

void BindAnimation(Hero& hero, HeroAnimationController& animation) {
    hero.onShoot.Subscribe(animation, &HeroAnimationController::Shoot);
    hero.onHit.Subscribe(animation, [&animation] { animation.Damage(); });
    hero.onDeath.Subscribe(animation, &HeroAnimationController::Die);
    hero.onRevive.Subscribe(animation, &HeroAnimationController::OnRevive);

    Animator& animator = *animation.targetAnimator;
    // The clip is captured by value because the parameter is gone by the time the hook fires.
    const auto playOn = [&animator](Signal<>& hook, Symbol clip) {
        hook.Subscribe(animator, [&animator, clip] { animator.Play(clip); });
    };
    playOn(hero.onShoot, HeroClip::Recoil);
    playOn(hero.onDodge, HeroClip::Dodge);
    playOn(hero.onStartStage, HeroClip::Hop);
    playOn(hero.onUltimateActivated, HeroClip::Hop);
}

void BindSounds(Hero& hero) {
    // Looks the sound up at the moment of the shot, so a weapon changed later brings its own. The
    // hero must have its weapon data by then.
    hero.onShoot.Subscribe(hero, [&hero] { PlaySound(hero.weaponData->weaponAnimData->attackSound); });
    BindFeedback(hero.onStartStage, "run/stage_start");
    // A blow that kills is heard as the death alone. The two at once were the loudest moment of a run.
    hero.onHit.Subscribe(hero, [&hero](int damage) {
        // This needs hp as it stood before the blow. With 30 left, a hit of 29 is heard and felt
        // here, while one of 30 returns and leaves the sound to onDeath.
        if (damage >= hero.stats->hp) return;
        TheAudioManager().Play("hero/hurt");
        TheHapticsController().Vibrate(HapticPattern::HeavyImpact);
    });
    BindFeedback(hero.onDeath, "hero/death", HapticPattern::Failure);
    BindFeedback(hero.onRevive, "hero/revive", HapticPattern::Success);
    BindFeedback(hero.onDodge, "hero/dodge", HapticPattern::SoftImpact);
    BindFeedback(hero.onHealed, "hero/heal");
    BindFeedback(hero.onUltimateReady, "hero/ultimate_ready", HapticPattern::MediumImpact);
    BindFeedback(hero.onUltimateActivated, "ui/whoosh", HapticPattern::HeavyImpact);
    BindFeedback(hero.onInvulernabilityActivated, "hero/shield_up");
}

}  // namespace

PlayingHero AddPlayingHero(SceneObject& scene, const GameData& gameData, AgentManager& agentManager) {
    SceneObject& group = scene.AddChild("Player");
    Hero& hero = AddHero(group, gameData);
    HeroModel& model = AddHeroModel(hero.Object());
    HeroVisualController& visuals = AddHeroControllers(model, gameData);
    BindAnimation(hero, *visuals.heroAnimationController);
    BindSounds(hero);
    AddHeroEffects(hero, model, *visuals.heroAnimationController);

    BulletManager& bullets = AddBulletManager(group);
    bullets.gameData = &gameData;
    bullets.heroStats = hero.stats;
    // Points to the manager's own list, so agents that come and go are seen without another call.
    // The manager must outlive this pointer.
    bullets.agentsOnScreen = &agentManager.agents;
    hero.bulletManager = &bullets;

    AddCoinDropSpawner(group, agentManager);
    return {hero, *hero.stats, visuals, bullets};
}

}  // namespace quenvald
