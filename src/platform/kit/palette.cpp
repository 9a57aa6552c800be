/*
 * Looks up a tone's button, card and fill sprites in one table, indexed by the value of the enum.
 */
#include "platform/kit/palette.h"

#include <array>

namespace quenvald::kit {
namespace {

struct TonePictures {
    const char* button;
    const char* card;
    const char* fill;
};

// In the order of Tone.
constexpr std::array<TonePictures, 7> Pictures{{
    {"ui/button_gold", "ui/card_gold", "ui/fill_gold"},
    {"ui/button_blue", "ui/card_blue", "ui/fill_blue"},
    {"ui/button_green", "ui/card_green", "ui/fill_green"},
    {"ui/button_violet", "ui/card_violet", "ui/fill_violet"},
    {"ui/button_red", "ui/card_red", "ui/fill_red"},
    {"ui/button_disabled", "ui/card_grey", "ui/fill_cream"},
    {"ui/tab", "ui/card_plain", "ui/fill_cream"},
}};

// A new tone needs a row at the same position. For a value past the last row, at() throws instead
// of reading beyond the table.
const TonePictures& PicturesOf(Tone tone) {
    return Pictures.at(static_cast<std::size_t>(tone));
}

}  // namespace

Sprite ButtonSprite(Tone tone) {
    return PicturesOf(tone).button;
}

Sprite CardSprite(Tone tone) {
    return PicturesOf(tone).card;
}

Sprite FillSprite(Tone tone) {
    return PicturesOf(tone).fill;
}

}  // namespace quenvald::kit
