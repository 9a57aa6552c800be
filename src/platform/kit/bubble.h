#pragma once

#include <string>

#include "platform/kit/labels.h"

namespace quenvald::kit {

// A cream speech bubble for a tooltip or a hint.
struct Bubble {
    // A column that is as tall as what it holds.
    RectTransform& root;
    Label& text;
    // May be moved sideways along its edge.
    RectTransform& arrow;
};

enum class Pointing { Down, Up };

Bubble AddBubble(SceneObject& parent, std::string name, const std::string& key = {}, Pointing pointing = Pointing::Down,
                 float width = 440);

}  // namespace quenvald::kit
