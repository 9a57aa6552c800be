#pragma once

#include <string>

#include "platform/effects/ui_particles.h"

namespace quenvald {

// Stars that fly out from the middle of the parent, about as far as `reach`, each time they are played.
UiParticles& AddStarBurst(SceneObject& parent, std::string name, float reach);

}  // namespace quenvald
