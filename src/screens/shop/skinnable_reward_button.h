#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

class Button;
class Image;
class Label;

// How a reward's button, and the row around it, look in one state. The layouts hold these.
struct SkinnableButtonSettings {
    Sprite buttonSprite;
    // A text key.
    std::string buttonText;
    Color buttonTextColor = White;
    Color buttonImageColor = White;
    Color chapterBackColor = White;
    float canvasGroupAlpha = 1;
};

// A button whose face and caption follow the state of a reward: locked, ready or claimed.
class SkinnableRewardButton final : public UiComponent {
public:
    Button* button = nullptr;
    Image* image = nullptr;
    Label* text = nullptr;

    void UpdateDisplay(const SkinnableButtonSettings& settings);
};

}  // namespace quenvald
