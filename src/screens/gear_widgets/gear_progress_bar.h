#pragma once

#include <optional>
#include <string>

#include "platform/core/signal.h"
#include "platform/ui/rect_transform.h"

namespace quenvald {

class Label;

// The copies of a gear item that the player owns, against those that a merge takes.
class GearProgressBar final : public UiComponent {
public:
    // The share owned: above 1 with copies to spare, and 1 when nothing is required.
    Signal<float> onProgress;

    // Its first text is the format: {0} owned and {1} required.
    Label* progressText = nullptr;

    void SetProgress(int current, int required);

private:
    std::optional<std::string> _progressLabel;
};

}  // namespace quenvald
