#pragma once

#include <string>

#include "platform/kit/buttons.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace quenvald::kit {

// Off at first.
Toggle& AddSwitch(SceneObject& parent, std::string name);

// A line of a column, as in the settings: an icon, a caption and a switch. The switch has the name.
Toggle& AddSwitchRow(SceneObject& parent, const std::string& name, Sprite icon, const std::string& key);

Slider& AddSlider(SceneObject& parent, std::string name, Tone tone = Tone::Gold, float width = 440);

// A row that its tabs share equally, and of which one is chosen.
ToggleGroup& AddTabs(SceneObject& parent, std::string name, float width = 640);

struct Tab {
    RectTransform& root;
    Toggle& toggle;
    Label& label;
};

// The first one added starts as the chosen one.
Tab AddTab(ToggleGroup& tabs, std::string name, const std::string& key);

}  // namespace quenvald::kit
