#pragma once

#include "platform/scene/world.h"

namespace quenvald {

class HeroStats;

// The abilities that the hero holds, a tile for each.
class HeldAbilitiesView final : public Component {
public:
    const HeroStats* heroStats = nullptr;
    // Has a LootItemController on its root.
    Template tileTemplate;
    SceneObject* container = nullptr;
    // Takes the container's place while there are none.
    SceneObject* emptyNote = nullptr;

    void Refresh();
};

}  // namespace quenvald
