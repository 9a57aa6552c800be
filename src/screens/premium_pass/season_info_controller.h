#pragma once

#include <string>

#include "platform/scene/component.h"
#include "screens/events/countdown.h"

namespace quenvald {

class Label;
class LocalizationManager;
class SeasonRegistry;

// A small clock that names the season and counts down to its end or, between seasons, to the start of the next.
class SeasonInfoController final : public Component {
public:
    Label* seasonText = nullptr;
    // Its first text is the format: {0} is "Starts in" or "Ends in", and {1} the time.
    Label* timerText = nullptr;

    void Construct(const SeasonRegistry& seasonRegistry, const LocalizationManager& localizer);

    void Created() override;
    void LateUpdate() override;

private:
    std::string _timerLabel;
    Countdown _countdown;
    const SeasonRegistry* _seasonRegistry = nullptr;
    const LocalizationManager* _localizer = nullptr;
};

}  // namespace quenvald
