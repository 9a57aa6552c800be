#include "run/enemies/presentation/enemy_in_view.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "run/arena/arena.h"

namespace quenvald {

// The screen shows the arena's width whatever its shape, so its edges are the walls. After the clips, which squash it.
void EnemyInView::LateUpdate() {
    Vec3 place = look->LocalPosition();
    const float unleant = core->Position().x - place.x;
    // Negative while it faces left.
    const float halfWidth = reach * std::abs(core->WorldScale().x);
    const float shown =
        2 * halfWidth < Arena::Width ? std::clamp(unleant, halfWidth, Arena::Width - halfWidth) : Arena::Width / 2;
    place.x = shown - unleant;
    look->SetLocalPosition(place);
}

}  // namespace quenvald
