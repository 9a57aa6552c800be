/*
 * Lifts an element by giving it a sorted canvas and a raycaster of its own, both reused on later
 * calls.
 */
#include "framework/utilities/rect_transform_extensions.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"

namespace quenvald::RectTransformExtensions {

void BringToFront(SceneObject& element, int sortingOrder) {
    Canvas& canvas = element.FindOrAdd<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    element.FindOrAdd<Raycaster>();
}

// This removes whichever of the two it finds, even if the element had them before BringToFront.
void RemoveCanvas(SceneObject& element) {
    if (auto* raycaster = element.Find<Raycaster>()) raycaster->RemoveComponent();
    if (auto* canvas = element.Find<Canvas>()) canvas->RemoveComponent();
}

}  // namespace quenvald::RectTransformExtensions
