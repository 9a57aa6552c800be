#pragma once

#include <vector>

#include "platform/effects/ribbon_renderer.h"

namespace quenvald {

// A band along the way that its object has come in the last moments of scaled time. It starts at the object.
//
//     bullet.Add<TrailRenderer>(0.15f, RibbonStyle{.width = 4, .endScale = 0, .endTint = Transparent});
class TrailRenderer final : public RibbonRenderer {
public:
    explicit TrailRenderer(float seconds, const RibbonStyle& initial = {.endScale = 0, .endTint = Transparent})
        : RibbonRenderer(initial), time(seconds) {}

    // How many seconds of the way it shows.
    float time;
    // About how many straight pieces it has. One or two do for a straight flight; a loop needs a dozen.
    int segments = 6;

    // Forgets the way so far. An object that jumps, or comes back from a pool, would otherwise draw a streak.
    void Clear() { _marks.clear(); }

    void Created() override;
    void LateUpdate() override;
    void Draw(const DrawContext& context) override;

private:
    struct Mark {
        Vec3 position;
        double madeAt;
    };

    // Oldest first. The first may be past its time, so that the end can slide smoothly towards the second.
    std::vector<Mark> _marks;
};

}  // namespace quenvald
