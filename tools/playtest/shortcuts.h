#pragma once

#include <string>
#include <vector>

#include "playtest/tester.h"

// Ways into a run that no player has, for trying late content without playing up to it. They change the save, and
// throw a PlayError for what the catalog does not have.
namespace quenvald {

// Gear is equipped, and a talent rises by one level each time that it is named.
void Outfit(int heroLevel, const std::vector<std::string>& gearAndTalents);

// The chapters before it count as complete, so that their abilities are on offer. All three count from 0.
void EnterChapter(Tester& tester, int chapter, int difficulty);
void EnterFloor(Tester& tester, int floor);
// Drops the run that is on, without its rewards.
void EnterMenu(Tester& tester);

}  // namespace quenvald
