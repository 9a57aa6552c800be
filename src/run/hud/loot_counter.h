#pragma once

#include "platform/core/signal.h"
#include "platform/scene/world.h"

namespace quenvald {

class HeroStats;
class Label;
class RewardController;

// Counts the loot found in this run, from the first find on. A drop shines in the arena for a moment, then flies here,
// and is counted when it lands.
class LootCounter final : public Component {
public:
    Signal<> onLanded;

    RewardController* rewardController = nullptr;
    const HeroStats* heroStats = nullptr;
    SceneObject* counter = nullptr;
    Label* countText = nullptr;
    // Where the loot lands.
    SceneObject* target = nullptr;
    // Has an Image on its root.
    Template flyerTemplate;
    SceneObject* flyers = nullptr;
    float shineSeconds = 0.9f;
    float flightSeconds = 0.55f;

    void Created() override;
    void Enabled() override;

private:
    Routine Collect(Handle<SceneObject> drop);
    void ShowCount();

    int _underWay = 0;
};

}  // namespace quenvald
