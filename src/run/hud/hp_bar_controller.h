#pragma once

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class Animator;
class Hero;
class Image;
class Label;
class UIImageFade;
class UIScaleBounceAnimation;

// The hero's hit points. A hit flashes the screen's edges; when the next one would kill, they pulse and the heart
// beats.
class HpBarController final : public UIViewController {
public:
    Signal<> onHpMax;
    Signal<> onHpLow;

    Hero* hero = nullptr;
    Label* hpText = nullptr;
    Image* hpMeter = nullptr;
    // Trails the other, to show how much was lost.
    Image* delayedMeter = nullptr;
    float meterDuration = 0.3f;
    float meterDelay = 0.2f;
    Animator* animator = nullptr;
    UIImageFade* injuredOverlay = nullptr;
    UIImageFade* damagedOverlay = nullptr;
    UIScaleBounceAnimation* heartBounceAnimation = nullptr;

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;

    void OnHpChanged();
    void OnHealed();
    void CheckNearDeath();
    void EndWarning();
};

}  // namespace quenvald
