#pragma once

#include <string>

#include "platform/kit/buttons.h"

namespace quenvald::kit {

struct PopUp {
    // Covers the parent and keeps taps from what is behind. It starts hidden: activate it to show the pop-up.
    SceneObject& root;
    // In the middle of the screen and as tall as the body. A controller may tween it.
    RectTransform& frame;
    // A column, for the pop-up's content.
    RectTransform& body;
    Label& title;
    // Does nothing until it is wired. Deactivate its object where the player must choose.
    Button& close;
};

inline constexpr float PopUpWidth = 620;

PopUp AddPopUp(SceneObject& canvas, std::string name, const std::string& titleKey, float width = PopUpWidth);

struct Ribbon {
    RectTransform& root;
    Label& title;
};

// The banner that a pop-up wears, for screens that have no frame.
Ribbon AddRibbon(SceneObject& parent, std::string name, const std::string& titleKey, float width = 560);

}  // namespace quenvald::kit
