#pragma once

#include "platform/core/random.h"

namespace quenvald {

class AbilitySelectorController;
class BaseGameContext;
class Button;
class NewFloorController;
class NewStageController;
class SceneObject;

// The screens of a run that wait for the player, and what the bot does about each. It looks them up once, since
// surveying the whole interface at every frame would cost more than the fight.
class RunPanels final {
public:
    explicit RunPanels(const BaseGameContext& run);

    bool IsAnyUp() const;
    bool AsksForSwipe() const;
    bool ShowsVictory() const;
    bool ShowsDefeat() const;
    // The button that goes on without paying or watching anything, or null.
    const SceneObject* WayOn(RandomGenerator& whim) const;

private:
    const Button* PlainWayOn() const;

    const BaseGameContext& _run;
    // A campaign has the first two, and an endless run the third.
    const AbilitySelectorController* _abilityChoice;
    const NewStageController* _stageStart;
    const NewFloorController* _floorStart;
};

}  // namespace quenvald
