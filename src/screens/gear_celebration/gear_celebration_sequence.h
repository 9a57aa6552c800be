#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/signal.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace quenvald {

class Button;
class CanvasGroup;
class GearData;
class Image;
class Label;
class LocalizationManager;
class RarityData;

// The show of a merge: a meter counts the copies down as the item swallows them, and a white flash clears to the new
// rarity. Durations are in seconds.
class GearCelebrationSequence final : public Component {
public:
    // What is celebrated. The records are the catalog's.
    struct Merge {
        const GearData* before = nullptr;
        const GearData* after = nullptr;
        // The key of the new item's name.
        std::string title;
        const RarityData* oldRarity = nullptr;
        const RarityData* newRarity = nullptr;
        int count = 0;
        int required = 0;
    };

    // For layouts to bind effects to: the show begins, a copy is due in so many seconds, it has arrived, and the flash.
    Signal<const Merge&> onBegin;
    Signal<float> onCopyDue;
    Signal<> onCopyMerged;
    Signal<Color> onFlash;

    CanvasGroup* canvasGroup = nullptr;
    Image* rarityBacker = nullptr;
    // These two are flashed through their colour effect.
    Image* rarityFrame = nullptr;
    Image* gearIcon = nullptr;
    Image* meter = nullptr;
    Image* gearGlow = nullptr;
    Label* rarityText = nullptr;
    Label* itemNameText = nullptr;
    Label* quantityText = nullptr;
    SceneObject* gearContainer = nullptr;
    SceneObject* tapToContinueText = nullptr;
    Button* continueButton = nullptr;

    Curve meterScaleEase;
    Color rarityBackerDefaultColor = White;
    Ease meterCountdownEase = Ease::OutQuad;
    Ease flashEase = Ease::OutQuad;
    float canvasFadeInDuration = 0.125f;
    float meterScaleDuration = 0.2f;
    float meterCountdownDuration = 0.25f;
    float flashDuration = 0.5f;
    float flashDelay = 0.375f;
    float meterVisibleDelay = 1;
    float delayBetweenSteps = 0.25f;
    // What the item jumps to as it takes a copy in.
    float gearScale = 1.25f;

    AudioClip meterRevealAudio;
    AudioClip meterStepAudio;
    AudioClip upgradeCompleteAudio;

    Routine Celebration(Merge merge, const LocalizationManager* localizer);

private:
    void SetTheStage(const Merge& merge, const LocalizationManager& localizer);
    Routine RevealMeter();
    Routine CountDown(int count, int required);
    void TurnWhite(const Merge& merge, const LocalizationManager& localizer);
    Tween ClearTo(Color rarityColor);
};

}  // namespace quenvald
