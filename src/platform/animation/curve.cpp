/*
 * Sorts the points and works out their slopes once, so that Evaluate only has to find the two keys
 * around a time and blend them.
 */
#include "platform/animation/curve.h"

#include <algorithm>

#include "platform/core/math.h"

namespace quenvald {

Curve::Curve(std::span<const Point> points, Shape shape) : _shape(shape) {
    for (const Point& point : points) {
        _keys.push_back({point.time, point.value});
    }
    // Stable, because the order of two points at the same time decides which side of the jump each
    // is on.
    std::ranges::stable_sort(_keys, {}, &Key::time);

    const auto slope = [](const Key& from, const Key& to) {
        return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    };
    // The end keys keep a slope of 0, which gives the easing there.
    for (std::size_t i = 1; i + 1 < _keys.size(); ++i) {
        const float before = slope(_keys[i - 1], _keys[i]);
        // Slopes of 1 and 3 give 1.5.
        const float after = slope(_keys[i], _keys[i + 1]);
        // Flat at a peak, and elsewhere the harmonic mean, which is never steep enough to overshoot.
        _keys[i].slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The next key lies strictly later than the time, so the span below is never zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == _keys.end() || _shape == Shape::Stepped) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (_shape == Shape::Linear) return LerpUnclamped(from.value, next->value, t);

    // Zero at both keys, so the curve still passes through them while it takes on their slopes.
    const float bend = span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
    return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace quenvald
