#pragma once

#include <string>
#include <vector>

#include "framework/views/ui_view_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/tween/ease.h"

namespace quenvald {

class AudioSource;
class CurrencyController;
class CurrencyTypeData;
class Database;
class Image;

// Flies a burst of a currency's icons into the currency bar after a purchase, and then hides itself. It is only for
// show: the wallet has been credited already, and taps pass through it. It runs in real time, since a purchase can be
// made while a run stands still.
class CurrencyAnimationController final : public UIViewController {
public:
    struct Parameters {
        const quenvald::CurrencyTypeData* CurrencyTypeData = nullptr;
    };

    std::vector<Image*> images;
    Image* backerImage = nullptr;
    AudioSource* audioSource = nullptr;
    AudioClip currencyCollectedClip;
    AudioClip hardCurrencyCollectedClip;

    Color softCurrencyColor{1, 0.922f, 0.016f, 1};
    Color hardCurrencyColor{0, 1, 1, 1};
    Ease ease = Ease::InOutSine;
    float backerFadeDuration = 0.2f;
    float backerFadeDelay = 2;
    // Of the circle in which the icons appear.
    float radius = 400;
    float delayBetweenItems = 0.075f;
    float scaleDuration = 0.2f;
    float delayBeforeMoving = 0.5f;
    float moveDuration = 0.75f;

    void Construct(const Database& database, CurrencyController& currencyController);

    // These need no Show, and start over when a fly-in is under way.
    void DisplayCurrencyAnimation(const CurrencyTypeData& currency);
    void TestCoinAnimation();
    void TestGemAnimation();

private:
    void OnShow(const std::any& param) override;

    Routine Play(const CurrencyTypeData* currency);
    void Launch(Image& image, float delay, SceneObject& target, AudioClip sound);

    const Database* _database = nullptr;
    CurrencyController* _currencyController = nullptr;
};

}  // namespace quenvald
