/*
 * Writes the season's number and a countdown into two labels. Created keeps the timer's format
 * before LateUpdate first overwrites it.
 */
#include "screens/premium_pass/season_info_controller.h"

#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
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
    // Construct sets both pointers, so this one check covers the localizer too.
    if (!_seasonRegistry) return;
    const SeasonInfo info = _seasonRegistry->GetSeasonInfo();
    // Both labels wait for Tick, so a change of season or cooldown also appears only then.
    if (!_countdown.Tick(TimeSpan::FromSeconds(info.remainingTime))) return;

    const std::string lead = _localizer->GetTranslation(info.isOnCooldown ? TextIDs::StartsIn : TextIDs::EndsIn);
    // With the format "{0} {1}", a lead of "Ends in" and a time of "3:20" give "Ends in 3:20".
    timerText->SetText(Format(_timerLabel, lead, _countdown.Text()));
    seasonText->SetText(_localizer->TranslateWithArgs(TextIDs::SeasonNumber, info.OpenSeasonNumber()));
}

}  // namespace quenvald
