#pragma once

#include <string>

// Each of these starts hidden and, wherever it is added, is drawn unclipped over the screens and the pop-ups.
namespace quenvald {

class BundleTooltipController;
class SceneObject;
class Tooltip;

// A column with nothing in it yet.
Tooltip& AddEmptyTooltip(SceneObject& parent, std::string name, float width);
// Activators use the first tooltip of the canvas named UICanvas, so add this before that canvas's screens.
Tooltip& AddTextTooltip(SceneObject& canvas);
BundleTooltipController& AddBundleTooltip(SceneObject& parent);

}  // namespace quenvald
