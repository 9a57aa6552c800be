#pragma once

#include "platform/core/signal.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

// Red flames that rise behind the hero, the thicker the nearer the fury is to 1.
void AddRageFlames(SceneObject& hero, Signal<float>& onFuryChanged);

}  // namespace quenvald
