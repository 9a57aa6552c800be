#pragma once

#include "platform/core/random.h"

namespace quenvald {

class AbilitySelectorController;
class Button;
class HeroStats;

// The card that the bot takes: more damage as a rule, healing when it is badly hurt, and now and then its second
// choice. Null when no card is shown.
const Button* PickCard(const AbilitySelectorController& choice, const HeroStats& hero, RandomGenerator& whim);

}  // namespace quenvald
