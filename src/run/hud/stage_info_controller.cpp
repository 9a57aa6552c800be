#include "run/hud/stage_info_controller.h"

#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "run/spawning/spawner.h"

namespace quenvald {

void StageInfoController::OnInitialized() {
    spawner->OnStarted.Subscribe(*this, &StageInfoController::RefreshMeter);
    spawner->OnProgress.Subscribe(*this, &StageInfoController::RefreshMeter);
}

void StageInfoController::SetInfo(const StageInfoParameter& info) {
    _progress = 0;
    // Emptied at once: the meter of a stage not yet begun must not show the last one's as full while its card is up.
    progressMeter->fillAmount = 0;
    stageTitleText->SetText(info.title);
    currentStageNumberText->SetNumber(info.currentNumber);
    nextStageNumberText->SetNumber(info.nextNumber);
    if (maxWaveText) maxWaveText->SetFormatted("/{0}", info.nextNumber);
}

void StageInfoController::RefreshMeter() {
    const auto total = static_cast<float>(spawner->TotalCount());
    _progress = std::max(_progress, InverseLerp(0, total, static_cast<float>(spawner->DestroyedCount())));
    progressMeter->fillAmount = _progress;
}

}  // namespace quenvald
