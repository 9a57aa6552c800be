#pragma once

#include <string>
#include <vector>

#include "playtest/tester.h"

namespace quenvald {

enum class BotStyle {
    // Dodges, aims and fires the ultimate.
    Plays,
    // Holds the finger in one place, which shoots.
    Still,
    // Starts each fight and lifts the finger.
    Idle,
};

struct BotOrders {
    float seconds = 1800;
    // It stops, touching nothing, once this object is on screen.
    std::string until{};
    BotStyle style = BotStyle::Plays;
};

// One stage or wave, as far as the bot fought it.
struct FightReport {
    std::string stage;
    float seconds = 0;
    int hits = 0;
};

struct BotReport {
    enum class Stop { OutOfTime, InMenu, SawIt };

    Stop stop = Stop::OutOfTime;
    bool won = false;
    bool lost = false;
    float seconds = 0;
    // When it last saw the hero.
    int hp = 0;
    int maxHp = 0;
    std::vector<FightReport> fights;

    int Hits() const;
    std::string ToJson() const;
};

// Plays the run that is on, or is about to start, with the finger alone and about as well as an attentive person:
// through its panels and fights, past any offer of a revive, and out by its end screen. The finger is up afterwards.
// Its whims are the tester's, so the same seed gives the same run.
BotReport Autoplay(Tester& tester, const BotOrders& orders = {});

}  // namespace quenvald
