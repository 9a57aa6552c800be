#pragma once

#include <string>

#include "platform/kit/buttons.h"

namespace quenvald::kit {

// Shows the fill's amount, with a text in its middle that is empty at first.
struct Meter {
    RectTransform& root;
    Image& fill;
    Label& label;
};

Meter AddBar(SceneObject& parent, std::string name, Tone tone = Tone::Gold, Vec2 size = {440, 44});

// A pale second fill behind a bar's own, to trail it after a loss.
Image& AddTrailingFill(const Meter& bar);

// Fills clockwise from the top. An icon added to the root sits in its middle.
Meter AddRing(SceneObject& parent, std::string name, float size = 148);

// A dark capsule with an icon over its left end and a number.
struct Pill {
    RectTransform& root;
    Image& icon;
    Label& label;
};

Pill AddPill(SceneObject& parent, std::string name, Sprite icon = {}, float width = 180);

// A pill that can be tapped to get more, with a green plus at its right end.
struct Counter : Pill {
    Button& button;
    SceneObject& plus;
};

Counter AddCounter(SceneObject& parent, std::string name, Sprite icon = {}, float width = 220);

}  // namespace quenvald::kit
