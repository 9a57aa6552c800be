#pragma once

#include "platform/input/haptics.h"
#include "platform/scene/component.h"

namespace quenvald {

// A vibration as a layout names it.
struct HapticsData {
    HapticsData(HapticPattern pattern = HapticPattern::None) : hapticsType(pattern) {}

    HapticPattern hapticsType;
};

// Plays vibrations, where the device can and the player allows it. Layouts reach it through BindFeedback.
class HapticsController final : public Component {
public:
    void Vibrate(HapticsData hapticsData);
};

}  // namespace quenvald
