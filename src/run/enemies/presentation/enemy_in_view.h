#pragma once

#include "platform/scene/component.h"

namespace quenvald {

// Keeps what is drawn of a large enemy on screen and where it is hit. Its collider meets the walls, but its model may
// be wider, and wider still as it swells or squashes. Where its widest part would cross the screen's edge, the model
// leans in from that wall, but only a little, so that the middle of what the player sees stays over the collider; for
// the rest it is pressed narrower against the wall, as a balloon on glass. The root and its collider stay where they
// are, and so does the fight.
class EnemyInView final : public Component {
public:
    // Holds all that is drawn of it, and leans.
    SceneObject* figure = nullptr;
    // The model about its foot: what is pressed.
    SceneObject* press = nullptr;
    // Pressed with the model, so that it stays under it.
    SceneObject* shadow = nullptr;
    // The hit points, which slide on further where they would still be cut.
    SceneObject* bar = nullptr;
    // The middle of its model, scaled by the swelling and by the clips.
    const SceneObject* core = nullptr;
    // How far the model's widest part reaches to either side of the core, at its own size.
    float reach = 0;
    // The same for the hit points.
    float barReach = 0;
    // World units. Well within its collider.
    float largestLean = 0;

    void LateUpdate() override;
};

}  // namespace quenvald
