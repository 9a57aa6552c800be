/*
 * Runs one enemy's life from spawn through bullet hits to death. TriggerEntered turns a bullet
 * into damage, DecrementHp takes it off, and Destroy starts the dying when nothing is left. Death
 * has two signals: OnPreDestroy at once, and OnDestroyed after the delay or when that is cut
 * short. Initialize has to run before each life, since it sets the hero and the data that the
 * later steps read.
 */
#include "run/enemies/agent.h"

#include "platform/core/random.h"
#include "progression/catalog/game_data.h"
#include "run/arena/layers.h"
#include "run/bullets/bullet.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"

namespace quenvald {

void Agent::Initialize(const AgentData& data, int hitPoints, Hero& hero) {
    _hero = &hero;
    agentData = &data;
    hp = maxHp = hitPoints;
    hasGunShield = data.hasGunShield;
    if (hasGunShield) onGunShieldAdded.Raise();
    _isValid = true;
    SetCollisionEnabled(true);
    onSpawn.Raise();
}

void Agent::SlideIn(Vec3 position, const GameData& gameData) {
    // Half the collider's width towards the direction, which must be set by now. With a width of
    // 40, direction 1 and an edge at 0, the agent slides from -20 to 20.
    const Vec3 offset(direction.x * collider->WorldSize().x / 2, 0, 0);
    motionEnabled = false;
    Object().SetPosition(position - offset);
    _entrance = TweenPosition(Object(), position + offset, gameData.entranceDuration)
                    .SetEase(gameData.entranceAnimationCurve)
                    .OnComplete([this] { motionEnabled = true; });
}

void Agent::DecrementHp(int amount, bool isCritical) {
    if (!_isValid) return;
    hp = std::max(SaturatingSubtract(hp, amount), 0);
    onDamaged.Raise(amount);
    OnDamaged.Raise(*this, amount, isCritical);
    if (IsDead()) Destroy(false);
}

void Agent::Destroy(bool skipDelay) {
    // The flag is cleared before any listener runs, so a call to Destroy from inside a listener
    // does not start a second death.
    if (std::exchange(_isValid, false)) {
        _entrance.Kill();
        SetCollisionEnabled(false);
        // Started first, so that a listener who clears the arena finds an agent that is properly dying.
        _deathDelay = StartRoutine(FinishAfterDelay());
        OnPreDestroy.Raise(*this);
        onDeath.Raise();
    }
    // If a listener above has already cut the delay short, the routine is no longer running and
    // OnDestroyed is not raised twice.
    if (skipDelay && _deathDelay.IsRunning()) {
        _deathDelay.Stop();
        OnDestroyed.Raise(*this);
    }
}

void Agent::TriggerEntered(Collider& other) {
    if (!_isValid || !LayerUtils::CompareLayer(bulletLayer, other.Layer())) return;
    if (hasGunShield) return onShootBlocked.Raise();

    const Bullet& bullet = other.Object().Get<Bullet>();
    if (bullet.spawnedFrom == &Object()) return;

    onHitSHoot.Raise();
    int damage = bullet.attackPoint;
    const HeroStats& stats = *_hero->stats;
    const bool isCritical = Random::Value() <= stats.criticalHitChance;
    if (isCritical) {
        // The critical share is added on top and is at least 1: with a share of 0.5, 10 becomes
        // 15; with 0.1, 3 becomes 4, as 0.3 rounds to 0.
        damage = SaturatingAdd(damage, std::max(RoundToInt(stats.criticalHitDamage * static_cast<float>(damage)), 1));
        OnCritical.Raise(*this, damage);
        onCriticalHit.Raise();
    }
    DecrementHp(damage, isCritical);
}

// Back in its pool, perhaps without having died.
void Agent::Disabled() {
    _isValid = false;
    // A tween left running would go on moving the pooled object, and would switch its motion on at
    // the end.
    _entrance.Kill();
}

Routine Agent::FinishAfterDelay() {
    co_await Seconds(agentData->deathDelay);
    OnDestroyed.Raise(*this);
}

}  // namespace quenvald
