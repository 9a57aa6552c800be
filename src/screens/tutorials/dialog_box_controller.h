#pragma once

#include <string>

#include "platform/scene/component.h"

namespace quenvald {

class Label;
class RectTransform;

// The speech box that all tutorials share.
class DialogBoxController final : public Component {
public:
    enum class Position { CENTER, TOP, BOTTOM };

    struct DialogBoxData {
        // A text key.
        std::string content;
        Position position = Position::CENTER;
    };

    Label* text = nullptr;
    RectTransform* rectTransform = nullptr;
    // How far from the screen's edge the box is at the top and at the bottom, as a share of its height.
    float screenOffsetPercentage = 0.15f;

    void Show(const DialogBoxData& data);
    void Hide();
};

}  // namespace quenvald
