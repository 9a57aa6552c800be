#pragma once

#include "platform/core/math.h"

namespace quenvald {

// Every layout is drawn for this size. The width is always the screen's; a taller screen has more units of height.
inline constexpr Vec2 ReferenceSize{720, 1280};

// The portrait picture that the player sees, without the bars beside it. Pixels count from its lower left.
struct Screen {
    Vec2 size = ReferenceSize;
    // The pixels that a notch covers at the top, and a system bar at the bottom.
    float topInset = 0;
    float bottomInset = 0;

    Rect SafeArea() const { return {{0, bottomInset}, {size.x, size.y - topInset}}; }
    float PixelsPerCanvasUnit() const { return size.x / ReferenceSize.x; }
    Vec2 CanvasSize() const { return size / PixelsPerCanvasUnit(); }
};

}  // namespace quenvald
