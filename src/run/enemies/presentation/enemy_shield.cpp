/*
 * Counts blocked shots against the shield's strength, until Restore clears the count.
 */
#include "run/enemies/presentation/enemy_shield.h"

#include "platform/scene/scene_object.h"
#include "run/enemies/agent.h"

namespace quenvald {

void EnemyShield::Restore() {
    _blockedCount = 0;
    if (cracks) cracks->SetActive(false);
}

void EnemyShield::Block() {
    ++_blockedCount;
    // Whole-number division: a strength of 5 cracks at the second block.
    if (cracks) cracks->SetActive(_blockedCount >= strength / 2);
    if (_blockedCount < strength) return;
    // Cleared first, so that listeners to onBroken find the shield gone.
    agent->hasGunShield = false;
    onBroken.Raise();
}

}  // namespace quenvald
