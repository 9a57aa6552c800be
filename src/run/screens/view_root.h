#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/button.h"

// What the run's views are built on.
namespace quenvald {

// Covers its parent, lets taps through and starts hidden.
SceneObject& AddViewRoot(SceneObject& parent, std::string name);

// The same, but the fight dims behind it and gets no taps.
SceneObject& AddDimmedViewRoot(SceneObject& parent, std::string name);

// A column in the middle of a view's safe area, which springs up whenever the view is shown.
RectTransform& AddCentreColumn(SceneObject& root, float gap, float width = 640);

// Makes all of a view one button, and ends its column with a pulsing hint that says so.
Button& AddTapToContinue(SceneObject& root, SceneObject& column, std::string name);

// A picture in turning light, which bobs gently. The light reaches beyond the room that it takes in a column.
RectTransform& AddEmblem(SceneObject& column, Sprite picture, Color light, float size);

}  // namespace quenvald
