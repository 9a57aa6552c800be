#include "run/enemies/presentation/enemy_in_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.h"
#include "run/arena/arena.h"

namespace quenvald {
namespace {

// Squashed in width alone, a round body would turn into a tall and thin one. Giving up a little of its height with it
// keeps something of its shape, and it is still larger than one that is whole.
constexpr float HeightGiven = 0.3f;

// Where something this wide whose middle is at x is seen whole, as near to x as it can be.
float InView(float x, float halfWidth) {
    return 2 * halfWidth < Arena::Width ? std::clamp(x, halfWidth, Arena::Width - halfWidth) : Arena::Width / 2;
}

}  // namespace

// The screen shows the arena's width whatever its shape, so its edges are the walls. After the clips, which squash it.
void EnemyInView::LateUpdate() {
    press->SetLocalScale(Vec3(1));
    Vec3 place = figure->LocalPosition();
    const float unleant = core->Position().x - place.x;
    // Negative while it faces left.
    const float halfWidth = reach * std::abs(core->WorldScale().x);
    place.x = std::clamp(InView(unleant, halfWidth) - unleant, -largestLean, largestLean);
    figure->SetLocalPosition(place);

    const float middle = unleant + place.x;
    const float room = std::min(middle, Arena::Width - middle);
    const float squash = halfWidth > room ? std::max(room, 0.0f) / halfWidth : 1;
    press->SetLocalScale({squash, std::pow(squash, HeightGiven), 1});
    shadow->SetLocalScale({squash, 1, 1});

    const float scale = figure->WorldScale().x;
    Vec3 barPlace = bar->LocalPosition();
    barPlace.x = (InView(middle, barReach * scale) - middle) / scale;
    bar->SetLocalPosition(barPlace);
}

}  // namespace quenvald
