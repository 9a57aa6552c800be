#pragma once

#include "platform/animation/curve.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace quenvald {

// Swells its object again and again, to draw the eye to it.
class UIScaleBounceAnimation final : public Component {
public:
    // The share of `addSize` over one period. At first it is two quick beats and a long rest.
    Curve animationCurve{{0, 0}, {0.03f, 1}, {0.06f, 0}, {0.09f, 1}, {0.12f, 0}};
    float addSize = 0.07f;
    // The period, in seconds.
    float frequency = 7;
    bool startEnabled = false;

    // Either way it begins anew from the object's own scale.
    void SetEnabled(bool start);

    void Created() override;
    void Update() override;

private:
    Vec3 _startScale{1};
    float _timer = 0;
    bool _isAnimating = false;
};

}  // namespace quenvald
