#pragma once

#include "platform/scene/component.h"

namespace quenvald {

class RectTransform;

// Lowers a view's column, when it must, until its last line lies below the top of the fight's ground behind it, rather
// than across the line where the ground meets the sky. That line rises on a tall screen, since the camera keeps the
// ceiling in sight there; on most screens the column keeps its place.
class GroundClearance final : public Component {
public:
    // Canvas units below the floor's line that the top of every chapter's ground takes: its grass, its stripes and, the
    // deepest, its icicles.
    static constexpr float GroundTopDepth = 110;

    // Centred in its parent, which it does not leave.
    RectTransform* column = nullptr;
    // One of its children.
    RectTransform* last = nullptr;

    void LateUpdate() override;
};

}  // namespace quenvald
