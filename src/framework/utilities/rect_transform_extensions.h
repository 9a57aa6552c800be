#pragma once

namespace quenvald {

class SceneObject;

// Lifts an interface element above its surroundings, as a tutorial does with the one button that it points at.
namespace RectTransformExtensions {

// The element can still be tapped. Calling it again only changes the order.
void BringToFront(SceneObject& element, int sortingOrder);
// Puts it back in its place, if it was lifted.
void RemoveCanvas(SceneObject& element);

}  // namespace RectTransformExtensions

}  // namespace quenvald
