/*
 * Turns its object according to where the hero stands, and works the eyelids. LateUpdate does
 * nothing until StartLookAt has found a hero, which also begins the endless blinking. StopLookAt
 * ends both.
 */
#include "run/enemies/presentation/enemy_look_at_player.h"

#include "platform/core/random.h"
#include "platform/scene/world.h"
#include "run/enemies/presentation/enemy_animation_controller.h"
#include "run/hero/hero.h"

namespace quenvald {
namespace {

constexpr float BlinkSeconds = 0.13f;
constexpr float ShortestStare = 1.5f;
constexpr float LongestStare = 5;

}  // namespace

void EnemyLookAtPlayer::StartLookAt() {
    if (!_hero) {
        if (const Hero* hero = FindComponent<Hero>()) _hero = hero->Object();
    }
    // Without a hero nothing starts and no signal is raised. A later call searches again.
    if (!_hero) return;
    _doLookAt = true;
    // Otherwise a second call would leave two blinking loops running.
    StopAllRoutines();
    StartRoutine(BlinkNowAndThen());
    onStartLookAt.Raise();
}

void EnemyLookAtPlayer::StopLookAt() {
    _doLookAt = false;
    StopAllRoutines();
    onStopLookAt.Raise();
}

void EnemyLookAtPlayer::Wince() {
    StartRoutine(Blink());
}

void EnemyLookAtPlayer::LateUpdate() {
    if (!_doLookAt || !_hero) return;
    // 0 with the hero at minHeroX, 1 at maxHeroX. Halfway between them the angle is the mean of
    // the pair.
    const float t = InverseLerp(minHeroX, maxHeroX, _hero->Position().x);
    const bool isFlipped = enemyAnimController->visual->LocalScale().x < 0;
    Object().SetLocalRotation(isFlipped ? Lerp(flippedRotationLeft, flippedRotationRight, t)
                                        : Lerp(rotationLeft, rotationRight, t));
}

void EnemyLookAtPlayer::ScaleLids(float scale) {
    for (SceneObject* lid : eyesLidObjects) {
        lid->SetLocalScale(scale);
    }
}

Routine EnemyLookAtPlayer::Blink() {
    CloseEyes();
    co_await Seconds(BlinkSeconds);
    OpenEyes();
}

Routine EnemyLookAtPlayer::BlinkNowAndThen() {
    while (true) {
        // Drawn anew each time round, so that the blinks keep no steady beat.
        co_await Seconds(Random::Cosmetic().Range(ShortestStare, LongestStare));
        co_await Blink();
    }
}

}  // namespace quenvald
