/*
 * Shows a chapter's progress as a share of its stages. InitializeChapter must come first, since it
 * finds the context and counts the stages that ShareOf measures against. UpdatePlayerProgress then
 * remembers the new stage and lets Climb move the light and the climber to it together. The last
 * share is kept, so a tower that is enabled again shows where it stood.
 */
#include "run/screens/stage_start/tower_progress_view.h"

#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/utilities/transform_utils.h"
#include "platform/text/label.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "progression/catalog/chapter_data.h"
#include "progression/chapters/chapter_registry.h"
#include "run/context/game_context.h"
#include "run/time/game_time.h"

namespace quenvald {
namespace {

constexpr float ClimbDelay = 0.5f;
constexpr float TitlePunch = 0.2f;
constexpr float TitlePunchSeconds = 0.3f;
constexpr int TitlePunchVibrato = 15;

}  // namespace

void TowerProgressView::InitializeChapter() {
    if (!gameContext) gameContext = FindComponent<GameContext>();
    _previousStage = 0;
    _lastSliderValue = 0;
    _stageCount = static_cast<int>(gameContext->CurrentChapter().stages.size());
    UpdateBestProgress();

    TransformUtils::RemoveAllChildren(*stageLinesParent);
    for (int i = 0; i < _stageCount; ++i) {
        Instantiate(stageLineTemplate, stageLinesParent);
    }
}

void TowerProgressView::UpdateBestProgress() {
    const ChapterProfile* profile =
        gameContext->chapterRegistry->GetChapterProfileByData(gameContext->CurrentChapter());
    // Without a profile the first stage counts as the best.
    const int best = profile ? profile->CurrentDifficultyTopStage() : 1;
    // The flag stands at the foot of the best stage, but at the very top for the last: of 10
    // stages, best 4 gives 0.3 and best 10 gives 1.
    const float share = best == _stageCount ? 1 : ShareOf(best - 1);
    for (Slider* slider : {bestProgressSlider, textProgressSlider}) {
        slider->SetValueWithoutNotify(share);
        slider->Object().SetActive(best > 0);
    }
    bestText->SetText(gameContext->localizer->TranslateWithArgs(TextIDs::BestStage, best));
}

void TowerProgressView::UpdatePlayerProgress(int stageNumber) {
    const float from = ShareOf(std::exchange(_previousStage, stageNumber));
    _lastSliderValue = ShareOf(stageNumber);
    stagesToGoText->SetText(gameContext->localizer->TranslateWithArgs(TextIDs::StagesToGo, _stageCount - stageNumber));
    // The count is of the chapter's real stages, which training does not bring nearer.
    stagesToGoText->Object().SetActive(!gameContext->IsInTutorial());

    // An earlier climb still under way would go on writing its own heights over this one.
    StopAllRoutines();
    // Nothing is climbed yet, so there is neither a delay nor OnAnimFinished.
    if (stageNumber == 0) return ShowProgress(0);
    StartRoutine(Climb(from, _lastSliderValue));
}

Routine TowerProgressView::Climb(float from, float to) {
    co_await Seconds(ClimbDelay);
    for (float time = 0; time < animationDuration; time += GameTime::DeltaTime()) {
        ShowProgress(Lerp(from, to, animationProgressCurve.Evaluate(time / animationDuration)));
        co_await NextFrame;
    }
    PunchScale(titleText->Object(), Vec3(TitlePunch), TitlePunchSeconds, TitlePunchVibrato, 0);
    // The loop ends before the curve is read at 1, so the exact height is set here.
    ShowProgress(to);
    OnAnimFinished.Raise();
}

void TowerProgressView::ShowProgress(float share) {
    towerBackgroundFill->fillAmount = share;
    playerProgressSlider->SetValueWithoutNotify(share);
}

float TowerProgressView::ShareOf(int stages) const {
    return InverseLerp(0, static_cast<float>(_stageCount), static_cast<float>(stages));
}

}  // namespace quenvald
