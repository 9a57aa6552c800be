#pragma once

#include "platform/ui/rect_transform.h"

namespace quenvald {

// Keeps its element clear of the notch and the system bar. The element's parent must cover the screen.
class UISafeArea final : public UiComponent {
public:
    void Created() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();

    // In fractions of the screen, so that a resized window counts as a change too.
    Rect _lastSafeArea;
};

}  // namespace quenvald
