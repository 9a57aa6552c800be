#pragma once

#include "platform/scene/component.h"

namespace quenvald {

// Keeps what is drawn of a large enemy on screen. Its collider meets the walls, but its look may be wider, and wider
// still as it swells or squashes; so where its widest part would cross the screen's edge, the look leans in from that
// wall by as much. The root and its collider stay where they are, and so does the fight.
class EnemyInView final : public Component {
public:
    // Holds all that is drawn of it.
    SceneObject* look = nullptr;
    // The middle of its model, scaled by the swelling and by the clips.
    const SceneObject* core = nullptr;
    // How far the model's widest part reaches to either side of the core, at its own size.
    float reach = 0;

    void LateUpdate() override;
};

}  // namespace quenvald
