#include "run/screens/ground_clearance.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

void GroundClearance::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;

    // All in canvas units, and at rest: the column springs up when shown, and its last line may pulse.
    const float groundTop = camera->WorldToScreen({0, 0, 0}).y / App().screen.PixelsPerCanvasUnit() - GroundTopDepth;
    const Vec2 offset = column->AnchoredPosition();
    const float centred = column->Object().Position().y - offset.y;
    const float lastTop = last->Object().LocalPosition().y + last->LocalRect().max.y;
    const float parentBottom = column->Object().Parent()->Get<RectTransform>().WorldRect().min.y;

    const float lowest = parentBottom - centred - column->LocalRect().min.y;
    const float wanted = std::max(std::min(0.0f, groundTop - centred - lastTop), lowest);
    if (wanted != offset.y) column->SetAnchoredPosition({offset.x, wanted});
}

}  // namespace quenvald
