#pragma once

#include <string>

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class Image;
class Label;
class Spawner;

struct StageInfoParameter {
    std::string title;
    int currentNumber = 0;
    // In the endless mode, the floor's number of waves.
    int nextNumber = 0;
};

// The banner of the stage or wave, with a meter of its enemies that never goes back.
class StageInfoController final : public UIViewController {
public:
    Label* stageTitleText = nullptr;
    Label* currentStageNumberText = nullptr;
    Label* nextStageNumberText = nullptr;
    // Optional.
    Label* maxWaveText = nullptr;
    Image* progressMeter = nullptr;
    Spawner* spawner = nullptr;

    void SetInfo(const StageInfoParameter& info);

private:
    void OnInitialized() override;
    void OnShow(const std::any& /*param*/) override { RefreshMeter(); }

    void RefreshMeter();

    float _progress = 0;
};

}  // namespace quenvald
