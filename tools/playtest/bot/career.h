#pragma once

#include <string>
#include <vector>

#include "playtest/tester.h"

namespace quenvald {

// What it took to win one chapter, counted from the end of the one before.
struct ChapterReport {
    std::string chapter;
    // The stage that each lost climb ended at.
    std::vector<std::string> lostAt;
    int floorsTried = 0;
    int tutorials = 0;
    // With the menus and the adventure, but without the waiting for energy.
    float minutesPlayed = 0;
    float minutesWaited = 0;
    // The least that was left after paying for a climb.
    int leastEnergy = 0;

    // The climb that won, and the hero who made it.
    float minutesOfTheWin = 0;
    int hits = 0;
    int heroLevel = 0;
    int talentRolls = 0;
    std::vector<std::string> gear;

    int Tries() const { return static_cast<int>(lostAt.size()) + 1; }
    std::string ToJson() const;
};

// Plays on, from the menu or from a new player's first run, until this chapter is won at this difficulty; both count
// from 0. Before each climb it runs its errands and spends its apples on the adventure, and without energy it lets the
// clock run. Throws a PlayError when the chapter is locked, or seems out of reach.
ChapterReport WinChapter(Tester& tester, int chapter, int difficulty = 0);

}  // namespace quenvald
