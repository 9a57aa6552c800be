/*
 * Throws a coin out of a dying enemy, sends it to the hero and puts it back in its pool. Each
 * activation gives the body a random push and sets a delayed call, which ends the physics and
 * starts two tweens of equal length. The end of the shrinking one raises OnPickedUp, on which the
 * spawner takes the coin back.
 */
#include "run/drops/coin_drop.h"

#include "platform/core/random.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween.h"
#include "run/enemies/agent_manager.h"
#include "run/hero/hero.h"

namespace quenvald {
namespace {

constexpr float WeakestPush = 0.5f;
constexpr float ShortestFlight = 0.35f;
constexpr float LongestFlight = 0.45f;

}  // namespace

void CoinDrop::Created() {
    _initScale = Object().LocalScale();
    if (const Hero* hero = FindComponent<Hero>()) _player = hero->Object();
}

void CoinDrop::Enabled() {
    sprite->SetComponentEnabled(true);
    ApplyInitialForce();
    // The last flight shrank the pooled coin to 0, so without this it would be invisible when
    // reused.
    Object().SetLocalScale(_initScale);
}

void CoinDrop::ApplyInitialForce() {
    RandomGenerator& random = Random::Cosmetic();
    const Vec2 push(random.Value() > 0.5f ? -initialForce.x : initialForce.x, initialForce.y);
    // The push goes left or right with equal chance and keeps between half and all of its
    // strength: (110, 300) becomes (55, 150) at the weakest.
    body->SetVelocity(push * random.Range(WeakestPush, 1.0f));
    alive = true;
    CallAfter(random.Range(lifetimeRange.x, lifetimeRange.y), [this] { StopMotion(); });
}

void CoinDrop::StopMotion() {
    body->Sleep();
    const float seconds = Random::Cosmetic().Range(ShortestFlight, LongestFlight);
    // Aims at where the hero stands now and does not follow. With no hero the coin shrinks where
    // it lies, and still gets back to the pool.
    if (_player) TweenPosition(Object(), _player->Position(), seconds).SetEase(Ease::InQuad);
    // It shrinks late, so that it is seen for most of its way.
    TweenScale(Object(), 0, seconds).SetEase(Ease::InExpo).OnComplete([this] { PickUp(); });
}

void CoinDrop::PickUp() {
    alive = false;
    sprite->SetComponentEnabled(false);
    OnPickedUp.Raise(*this);
}

void CoinDropSpawner::Created() {
    _pool.emplace(coinDropTemplate, &Object(), amountToPrespawn);
    agentManager->OnAgentPreDestroyed.Subscribe(*this, &CoinDropSpawner::SpawnCoin);
}

void CoinDropSpawner::SpawnCoin(Agent& agent) {
    SceneObject& coin = _pool->GetObject();
    coin.SetPosition(agent.Object().Position());
    coin.SetRotation(0);
    coin.Get<CoinDrop>().OnPickedUp.Subscribe(*this, &CoinDropSpawner::ReturnCoin);
}

void CoinDropSpawner::ReturnCoin(CoinDrop& coin) {
    // SpawnCoin subscribes on every use, so a subscription left in place would return a reused
    // coin more than once.
    coin.OnPickedUp.Unsubscribe(*this, &CoinDropSpawner::ReturnCoin);
    _pool->PutObject(coin.Object());
}

}  // namespace quenvald
