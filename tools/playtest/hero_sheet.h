#pragma once

#include <string>

namespace quenvald {

// The hero's state in the run that is on, as one line: the stat sheet, the abilities, the bank, the stage, the hero's
// size and companions. A run that is closed and resumed must give it back to the letter. Throws a PlayError outside a
// run.
std::string HeroSheet();

}  // namespace quenvald
