#pragma once

namespace quenvald {

struct GameOptions {
    bool debugConsole = false;
    // A first launch is put into the control group of every experiment, so that tests know what it starts with.
    bool controlGroupOnly = false;
};

// Puts the game into the running application: defines its scenes and asks for the first.
void StartGame(const GameOptions& options = {});

}  // namespace quenvald
