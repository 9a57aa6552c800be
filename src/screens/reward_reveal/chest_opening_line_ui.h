#pragma once

#include "platform/scene/component.h"

namespace quenvald {

class Image;
class Label;

// The parts of one line of the reward reveal's list.
class ChestOpeningLineUI final : public Component {
public:
    Image* backer = nullptr;
    Image* rarityFrame = nullptr;
    Image* gearIcon = nullptr;
    Label* rewardText = nullptr;
    Label* rarityText = nullptr;
};

}  // namespace quenvald
