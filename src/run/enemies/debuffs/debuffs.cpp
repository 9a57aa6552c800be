/*
 * Runs the lasting burn and chill on an enemy. Restart switches the component on through
 * SetIsActive, Update counts frame time down and switches it off the same way, and WoreOff then
 * clears what the debuff left behind.
 */
#include "run/enemies/debuffs/debuffs.h"

#include "platform/time/time.h"

namespace quenvald {

void LastingDebuff::SetIsActive(bool active) {
    if (active == IsActive() || (active && !Victim().IsValid())) return;
    SetComponentEnabled(active);
    if (active) {
        onActivated.Raise();
    } else {
        onDeactivated.Raise();
        WoreOff();
    }
}

void FlameDebuff::Restart(float tickInterval, int damageValue, bool isInfinite, int tickCount) {
    SetIsActive(true);
    _tickInterval = tickInterval;
    _damageValue = damageValue;
    _isInfinite = isInfinite;
    _tickCount = tickCount;
}

void FlameDebuff::Update() {
    if (Time::DeltaTime() == 0) return;
    _nextTick -= Time::DeltaTime();
    if (_nextTick > 0) return;
    if (Victim().IsDead()) return SetIsActive(false);

    Victim().DecrementHp(_damageValue, false);
    onDamage.Raise();
    if (!_isInfinite && _tickCount <= 0) return SetIsActive(false);
    // A count of 2 deals damage at 2, 1 and 0, three ticks in all. The floor of 1 holds an
    // infinite burn at 0.
    _tickCount = std::max(_tickCount, 1) - 1;
    _nextTick = _tickInterval;
}

void FrostDebuff::Restart(float duration, bool infinite, float speedMultiplier) {
    SetIsActive(true);
    // A refused start must not slow the victim, since no WoreOff would follow to restore its
    // speed.
    if (!IsActive()) return;
    _duration = duration;
    _isInfinite = infinite;
    Victim().speedMultiplier = speedMultiplier;
}

void FrostDebuff::Update() {
    if (_isInfinite) return;
    _duration -= Time::DeltaTime();
    if (_duration <= 0) SetIsActive(false);
}

}  // namespace quenvald
