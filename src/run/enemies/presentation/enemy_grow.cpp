/*
 * Scales its object by the share of hit points lost.
 */
#include "run/enemies/presentation/enemy_grow.h"

#include "platform/scene/scene_object.h"
#include "run/enemies/agent.h"

namespace quenvald {

void EnemyGrow::ResetScale() {
    Object().SetLocalScale(initSize);
}

void EnemyGrow::GrowSize() {
    // With a quarter of the hit points left, the defaults give 1.75.
    Object().SetLocalScale(Lerp(initSize, maxSize, scaleCurve.Evaluate(1 - agent->HpRatio())));
}

}  // namespace quenvald
