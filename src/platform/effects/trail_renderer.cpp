#include "platform/effects/trail_renderer.h"

#include <ranges>

#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace quenvald {

void TrailRenderer::Created() {
    // Besides one for each piece: the object itself, the newest mark and the one past its time.
    _marks.reserve(static_cast<std::size_t>(std::max(segments, 1)) + 3);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::SinceStart();
    // A little short, or an interval of a whole number of frames would now and then take one more.
    const double interval = 0.99f * time / static_cast<float>(std::max(segments, 1));
    if (_marks.empty() || now - _marks.back().madeAt > interval) _marks.push_back({Object().Position(), now});
    while (_marks.size() > 1 && now - _marks[1].madeAt >= time) {
        _marks.erase(_marks.begin());
    }
}

void TrailRenderer::Draw(const DrawContext& context) {
    const double now = Time::SinceStart();
    Vec3 newer = Object().Position();
    float newerAge = 0;
    AddKnot(context.view, newer, 0);
    for (const Mark& mark : _marks | std::views::reverse) {
        const auto age = static_cast<float>(now - mark.madeAt);
        const Vec3 position = age > time ? Lerp(newer, mark.position, InverseLerp(newerAge, age, time)) : mark.position;
        AddKnot(context.view, position, InverseLerp(0, time, age));
        newer = position;
        newerAge = age;
    }
    // Its start lies under the object, and there may be hundreds of them.
    PaintKnots(context.list, Ends::Flat);
}

}  // namespace quenvald
