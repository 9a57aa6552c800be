#pragma once

#include <string>

#include "framework/ads/ad_button.h"
#include "platform/kit/buttons.h"

namespace quenvald {

// The video icon and a caption that names the reward.
AdButton& AddAdButton(SceneObject& parent, std::string name, const std::string& key,
                      Vec2 size = kit::ButtonSize::Medium, kit::Tone tone = kit::Tone::Blue);

}  // namespace quenvald
