#pragma once

namespace quenvald {

struct GameOptions {
    bool debugConsole = false;
};

// Puts the game into the running application: defines its scenes and asks for the first.
void StartGame(const GameOptions& options = {});

}  // namespace quenvald
