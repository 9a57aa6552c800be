#include "screens/premium_pass/season_info_controller.h"

#include <cmath>

#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/utilities/time_utils.h"
#include "platform/text/label.h"
#include "progression/seasons/season_registry.h"

namespace quenvald {

void SeasonInfoController::Construct(const SeasonRegistry& seasonRegistry, const LocalizationManager& localizer) {
    _seasonRegistry = &seasonRegistry;
    _localizer = &localizer;
}

void SeasonInfoController::Created() {
    _timerLabel = timerText->Text();
}

void SeasonInfoController::LateUpdate() {
    if (!_seasonRegistry) return;
    const SeasonInfo info = _seasonRegistry->GetSeasonInfo();
    const double seconds = std::floor(info.remainingTime);
    if (std::exchange(_totalSeconds, seconds) == seconds) return;

    const std::string lead = _localizer->GetTranslation(info.isOnCooldown ? TextIDs::StartsIn : TextIDs::EndsIn);
    timerText->SetText(Format(_timerLabel, lead, TimeUtils::GetTimeString(TimeSpan::FromSeconds(seconds))));
    seasonText->SetText(_localizer->TranslateWithArgs(TextIDs::SeasonNumber, info.OpenSeasonNumber()));
}

}  // namespace quenvald
