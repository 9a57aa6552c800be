/*
 * Sums up a BotReport: Hits adds the hits of its fights, and ToJson writes the whole as JSON, with
 * times rounded to whole seconds.
 */
#include <nlohmann/json.hpp>

#include "platform/storage/json.h"
#include "playtest/bot/bot.h"

namespace quenvald {

int BotReport::Hits() const {
    int hits = 0;
    for (const FightReport& fight : fights) {
        hits += fight.hits;
    }
    return hits;
}

std::string BotReport::ToJson() const {
    Json list = Json::array();
    for (const FightReport& fight : fights) {
        list.push_back({{"stage", fight.stage}, {"seconds", RoundToInt(fight.seconds)}, {"hits", fight.hits}});
    }
    // Both flags may be set in one run, and then the win decides. With neither, the run is
    // unfinished.
    const char* unwon = lost ? "lost" : "unfinished";
    return DumpJson({{"result", won ? "won" : unwon},
                     {"seconds", RoundToInt(seconds)},
                     {"hits", Hits()},
                     {"hp", hp},
                     {"maxHp", maxHp},
                     {"fights", list}});
}

}  // namespace quenvald
