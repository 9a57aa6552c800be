#pragma once

#include "platform/app/per_application.h"
#include "platform/core/signal.h"

namespace quenvald {

// The one key that the game knows, F1. The host presses it between frames.
struct ConsoleKey {
    Signal<> OnPressed;

    static ConsoleKey& Get() { return PerApplication<ConsoleKey>(); }
};

}  // namespace quenvald
