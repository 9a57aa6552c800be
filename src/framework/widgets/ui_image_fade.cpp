/*
 * Plays an image's alpha along a curve, which DoImageFade starts or restarts and Update advances
 * until the duration is over.
 */
#include "framework/widgets/ui_image_fade.h"

#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace quenvald {

void UIImageFade::DoImageFade() {
    fadingImage->Object().SetActive(true);
    fadingImage->SetAlpha(animationCurve.Evaluate(0));
    _timer = 0;
    _isAnimating = true;
}

void UIImageFade::Update() {
    if (!_isAnimating) return;
    _timer += Time::DeltaTime();
    fadingImage->SetAlpha(animationCurve.Evaluate(_timer / totalDuration));
    if (_timer < totalDuration) return;

    // A repeat drops the overshoot: a 1-second fade that ends at 1.02 starts again from 0, not
    // 0.02.
    _timer = 0;
    _isAnimating = fadeStyle == FadeStyle::RepeatFade;
    if (fadeStyle == FadeStyle::TurnOffWhenComplete) fadingImage->Object().SetActive(false);
}

}  // namespace quenvald
