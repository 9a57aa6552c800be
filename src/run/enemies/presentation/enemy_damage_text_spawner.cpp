#include "run/enemies/presentation/enemy_damage_text_spawner.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/graphics/camera.h"
#include "platform/time/time.h"
#include "run/enemies/agent.h"
#include "run/enemies/agent_manager.h"
#include "run/enemies/presentation/enemy_damage_text.h"

namespace quenvald {
namespace {

constexpr float ScatterRadius = 20;
// More could not be read, and would hide the fight.
constexpr int MostAtOnce = 48;

// The point nearest to the given one from which the reach around it lies within the area, or from which it sticks
// out equally on both sides where it is the larger.
Vec2 KeptWithin(Vec2 point, const Rect& reach, const Rect& area) {
    const Vec2 lowest = area.min - reach.min;
    const Vec2 highest = area.max - reach.max;
    Vec2 kept;
    for (int axis = 0; axis < 2; ++axis) {
        kept[axis] = lowest[axis] <= highest[axis] ? std::clamp(point[axis], lowest[axis], highest[axis])
                                                   : (lowest[axis] + highest[axis]) / 2;
    }
    return kept;
}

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
    object.SetRotation(0);

    auto& text = object.Get<EnemyDamageText>();
    if (_containedCritical) {
        text.ShowCriticalDamage(_damageSum);
    } else {
        text.ShowDamage(_damageSum);
    }
    text.OnComplete.Subscribe(*this, &EnemyDamageTextSpawner::Recycle);

    // Over an enemy at a wall or at the top, the number starts far enough in for the screen to hold all of its flight.
    Vec2 place = Vec2(position) + Random::Cosmetic().InsideCircle(ScatterRadius);
    if (const Camera* camera = Camera::Main()) place = KeptWithin(place, text.Reach(), camera->VisibleArea(position.z));
    object.SetPosition({place, position.z});
}

void EnemyDamageTextSpawner::Recycle(EnemyDamageText& text) {
    text.OnComplete.Unsubscribe(*this, &EnemyDamageTextSpawner::Recycle);
    --_shownCount;
    _pool->PutObject(text.Object());
}

}  // namespace quenvald
