#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/color.h"

namespace quenvald {

// Colours at equal distances from 0 to 1, blended in between. With none it is white.
class Gradient final {
public:
    Gradient() = default;
    Gradient(std::initializer_list<Color> colors) : _colors(colors) {}

    Color Evaluate(float t) const;

private:
    std::vector<Color> _colors;
};

}  // namespace quenvald
