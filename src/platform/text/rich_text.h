#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

// One character or inline picture of a text, with what the tags around it say.
struct Letter {
    char32_t code = 0;
    Sprite sprite;
    std::optional<Color> color;
    // Its size over the size of the text as a whole.
    float scale = 1;
};

// Reads UTF-8 with these tags, which may nest. Anything else between angle brackets is ordinary text.
//
//     <color=#FF0000>, <color=#FF000080>, <color=red> ... </color>
//     <size=40>, <size=75%> ... </size>
//     <sprite name=soft>      the picture currency/soft
//     <br>
void ParseRichText(std::string_view text, float textSize, std::vector<Letter>& letters);

// What a reader would read out: no tags and no pictures, and always sound UTF-8.
std::string WithoutTags(std::string_view text);

}  // namespace quenvald
