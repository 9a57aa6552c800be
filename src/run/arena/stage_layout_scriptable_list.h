#pragma once

#include "framework/pools/scriptable_list.h"
#include "platform/scene/component.h"

namespace quenvald {

class Collider;

// The colliders that bound the current stage: the arena's walls, floor and ceiling, then the stage's own obstacles.
class StageLayoutScriptableList final : public Component, public ScriptableList<Collider*> {};

}  // namespace quenvald
