/*
 * Names the property, goal and duration for common interface tweens. Plain fields go to
 * TweenField, while the anchored position needs a getter and a setter and so goes to TweenValue.
 */
#include "platform/ui/ui_tweens.h"

namespace quenvald {

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
    return TweenField(group, group.alpha, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    return TweenField(graphic, graphic.color.a, to, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return TweenField(graphic, graphic.color, to, seconds);
}

Tween TweenFillAmount(Image& image, float to, float seconds) {
    return TweenField(image, image.fillAmount, to, seconds);
}

Tween TweenAnchoredPosition(RectTransform& element, Vec2 to, float seconds) {
    // Both lambdas hold the element by reference, so they may run only while it exists.
    return TweenValue(
        element.Object(), [&element] { return element.AnchoredPosition(); },
        [&element](Vec2 position) { element.SetAnchoredPosition(position); }, to, seconds);
}

}  // namespace quenvald
