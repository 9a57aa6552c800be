#pragma once

#include <string_view>

#include "playtest/tester.h"

namespace quenvald {

// Plays the campaign from the main menu as a newcomer would, with the finger alone: buys the hero levels that it can
// afford, fills empty gear slots and has the bot climb the tower in progress, again and again, until it comes back to
// find this object on screen. Throws a PlayError when a dozen climbs have not brought it.
void ClimbUntil(Tester& tester, std::string_view name);

}  // namespace quenvald
