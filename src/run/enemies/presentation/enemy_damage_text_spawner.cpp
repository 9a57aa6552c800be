#include "run/enemies/presentation/enemy_damage_text_spawner.h"

#include "platform/core/random.h"
#include "platform/time/time.h"
#include "run/enemies/agent.h"
#include "run/enemies/agent_manager.h"
#include "run/enemies/presentation/enemy_damage_text.h"

namespace quenvald {
namespace {

constexpr float ScatterRadius = 20;
// More could not be read, and would hide the fight.
constexpr int MostAtOnce = 48;

}  // namespace

void EnemyDamageTextSpawner::Created() {
    _pool.emplace(enemyDamageTextTemplate, &Object(), amountToPrespawn);
    agentManager->OnAgentDamage.Subscribe(*this, &EnemyDamageTextSpawner::AddDamage);
}

void EnemyDamageTextSpawner::LateUpdate() {
    if (_lastDamagedAgent && Time::FrameCount() > _firstHitFrame) Send();
}

void EnemyDamageTextSpawner::AddDamage(Agent& agent, int damage, bool isCritical) {
    if (_lastDamagedAgent != &agent) {
        if (_lastDamagedAgent) Send();
        _lastDamagedAgent = agent;
        _damageSum = 0;
        _containedCritical = false;
        _firstHitFrame = Time::FrameCount();
    }
    _damageSum = SaturatingAdd(_damageSum, damage);
    _containedCritical |= isCritical;
}

void EnemyDamageTextSpawner::Send() {
    const Vec3 position = std::exchange(_lastDamagedAgent, nullptr)->Object().Position();
    if (_shownCount == MostAtOnce) return;

    ++_shownCount;
    SceneObject& object = _pool->GetObject();
    object.SetPosition(position + Vec3(Random::Cosmetic().InsideCircle(ScatterRadius), 0));
    object.SetRotation(0);

    auto& text = object.Get<EnemyDamageText>();
    if (_containedCritical) {
        text.ShowCriticalDamage(_damageSum);
    } else {
        text.ShowDamage(_damageSum);
    }
    text.OnComplete.Subscribe(*this, &EnemyDamageTextSpawner::Recycle);
}

void EnemyDamageTextSpawner::Recycle(EnemyDamageText& text) {
    text.OnComplete.Unsubscribe(*this, &EnemyDamageTextSpawner::Recycle);
    --_shownCount;
    _pool->PutObject(text.Object());
}

}  // namespace quenvald
