#pragma once

#include "platform/core/math.h"
#include "platform/core/signal.h"
#include "platform/core/symbol.h"
#include "platform/scene/component.h"

namespace quenvald {

// Turns the events of a model's clips into hooks.
class CharacterAnimationEvents final : public Component {
public:
    Signal<> onAttack;
    Signal<> onToggleWeaponVisiblity;
    Signal<> onLevelUp;

    void EventAttack() { onAttack.Raise(); }
    void EventToggleWeapon() { onToggleWeaponVisiblity.Raise(); }
    void EventLevelUp() { onLevelUp.Raise(); }

    // Calls the one that a clip names.
    void Relay(Symbol event);
};

// Freezes the game for a few frames: the more enemies a blow has caught, the longer.
class GrapnelAnimationController final : public Component {
public:
    // The fewest and the most frames, and the two enemy counts that they belong to.
    Vec2 grappleFreezeFrame{0};
    Vec2 enemyCountFreezeFrame{0};

    void GrappleFreezeFrame(int enemyCount);
};

}  // namespace quenvald
