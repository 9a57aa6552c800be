#pragma once

#include "platform/core/signal.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

class BaseGameContext;
class CanvasGroup;
class Hero;
class Image;

// The ultimate's corner of the head-up display: a ring that fills with the charge, then a large button. Until a player
// has tapped it once, the fight stands still whenever it is ready. It stays hidden for a hero without an ultimate.
class UltimateButtonView final : public Component {
public:
    BaseGameContext* gameContext = nullptr;
    Hero* hero = nullptr;
    Image* icon = nullptr;
    Image* fillImage = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    float disabledOpacity = 0.5f;
    SceneObject* largeButton = nullptr;

    Signal<> onTutorialStart;
    Signal<> onTutorialEnd;
    Signal<> onUltimateReady;
    Signal<> onUltimateActivated;

    // The tap. It does not count between stages or for a hero who is down, where the ultimate would be wasted.
    void OnUltimateActivated();

    void Created() override;
    void LateUpdate() override;

private:
    void OnLevelStarted();
    void OnLevelComplete();
    void OnReady();
    void RefreshFill();
    void ShowCharging();
    bool IsFighting() const;
    void HoldForTutorial(bool hold);

    bool _hasSubscribed = false;
    bool _isTutorialDue = false;
    bool _isHolding = false;
};

}  // namespace quenvald
