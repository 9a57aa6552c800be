#pragma once

#include <vector>

#include "framework/events/game_events.h"

namespace quenvald {

class AbilityData;

// An ability was picked from the cards or won at the roulette.
struct AbilitySelectedEvent : BaseEvent {
    ContextSpecificParams contextSpecificParams;
    const AbilityData* abilitySelected = nullptr;
    // All that were on offer.
    std::vector<const AbilityData*> abilities;
};

}  // namespace quenvald
