#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace quenvald {

// The target of these is the component.
Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFillAmount(Image& image, float to, float seconds);

// The target of this is the element's object, as for the other tweens of its placement.
Tween TweenAnchoredPosition(RectTransform& element, Vec2 to, float seconds);

}  // namespace quenvald
