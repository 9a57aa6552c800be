#pragma once

#include <stdexcept>

namespace quenvald {

// The machine cannot run the game: no display, a data folder that is in use. The message is shown to the player as
// one line, and the exit status is 1.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture, font, sound or data file is missing or wrong. The message names it, one fault a line, and the exit
// status is 2.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quenvald
