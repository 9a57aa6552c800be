#pragma once

#include <string_view>
#include <vector>

#include "playtest/tester.h"
#include "playtest/words.h"

namespace quenvald {

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    void (*run)(Tester& tester, Words& words);
};

// What a player does.
std::vector<Command> FingerCommands();
// What the bot does, and the ways to set it up.
std::vector<Command> BotCommands();
// What a player sees.
std::vector<Command> CheckCommands();
// What happens around the game: clocks, the network, the process.
std::vector<Command> WorldCommands();
// What a developer does.
std::vector<Command> DebugCommands();

}  // namespace quenvald
