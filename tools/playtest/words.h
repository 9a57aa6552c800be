#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace quenvald {

// What follows a command on its line, taken one argument at a time. One that is missing or wrong throws a PlayError.
class Words final {
public:
    explicit Words(std::string_view line) : _rest(line) { SkipBlanks(); }

    std::string Word();
    // All that is left, blanks included.
    std::string Rest();
    double Number();
    // A number that is not negative.
    float Amount();
    // Two fractions of the screen.
    Vec2 Place();
    // "on" or "off".
    bool Switch();

    bool AtEnd() const { return _rest.empty(); }

private:
    void SkipBlanks();

    std::string_view _rest;
};

}  // namespace quenvald
