/*
 * Finds a colour by its place in an evenly spaced row: with three colours, t = 0.75 is place 1.5,
 * halfway between the second and third.
 */
#include "platform/effects/gradient.h"

#include "platform/core/math.h"

namespace quenvald {

Color Gradient::Evaluate(float t) const {
    if (_colors.empty()) return White;
    const std::size_t last = _colors.size() - 1;
    const float place = Clamp01(t) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    // At t = 1 `before` is already the last index, so its neighbour is held there too.
    return LerpUnclamped(_colors[before], _colors[std::min(before + 1, last)], place - static_cast<float>(before));
}

}  // namespace quenvald
