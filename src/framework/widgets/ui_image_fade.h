#pragma once

#include "platform/animation/curve.h"
#include "platform/scene/component.h"

namespace quenvald {

class Image;

// Runs an image's alpha along a curve, for a flash or a pulse.
class UIImageFade final : public Component {
public:
    enum class FadeStyle { PlayOnce = 0, TurnOffWhenComplete = 1, RepeatFade = 2 };

    Image* fadingImage = nullptr;
    // The alpha over 0..1.
    Curve animationCurve{{0, 1}, {1, 0}};
    float totalDuration = 1;
    FadeStyle fadeStyle = FadeStyle::PlayOnce;

    void DoImageFade();

    void Update() override;

private:
    float _timer = 0;
    bool _isAnimating = false;
};

}  // namespace quenvald
