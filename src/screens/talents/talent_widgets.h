#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/signal.h"
#include "platform/scene/scene_object.h"
#include "progression/catalog/talent_data.h"

namespace quenvald {

class Animator;
class Button;
class Image;
class Label;

// One talent in the grid: its picture on a card in the colour of its tier, and its level or a lock.
class TalentItemController final : public Component {
public:
    Signal<> OnClicked;
    // For layouts to bind sounds and effects to. One of the first two is raised whenever the level is written.
    Signal<> onLocked;
    Signal<> onLevelChanged;
    Signal<> onWon;

    Button* button = nullptr;
    Image* card = nullptr;
    std::array<Sprite, TalentData::TierCount> tierCards;
    Image* icon = nullptr;
    Label* levelText = nullptr;
    Image* lockIcon = nullptr;
    // The roulette's light.
    Image* overlay = nullptr;
    // Their colour effect is on, this strongly, until the talent is won.
    std::vector<Image*> lockedEffect;
    float lockedEffectFactor = 0.4f;

    void SetIcon(const TalentData& talent);
    void SetLevel(int level, const LocalizationManager& localizer);
    void ShowOverlay();
    void HideOverlay();

    void Created() override;
};

// The bubble that says what a talent does. A tap closes it.
class TalentTooltipController final : public Component {
public:
    Button* button = nullptr;
    Label* title = nullptr;
    Label* description = nullptr;
    Image* icon = nullptr;
    Color lockedColor = White.WithAlpha(0.3f);

    void SetInfo(std::string_view titleText, std::string_view descriptionText, Sprite sprite, int level);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

    void Created() override;
};

// A button whose animator shows a badge.
class TalentButton final : public Component {
public:
    Button* button = nullptr;
    Animator* buttonAnimator = nullptr;

    Signal<>& OnClick() const;
    void SetNotificationOn(bool on);
};

}  // namespace quenvald
