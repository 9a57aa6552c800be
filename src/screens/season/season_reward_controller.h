#pragma once

#include <optional>
#include <string>

#include "platform/core/signal.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/component.h"

namespace quenvald {

class BundleData;
class Button;
class Image;
class Label;
class SelectablePressRelease;

enum class SeasonRewardClaimState { Claimable = 0, Unclaimable = 1, Claimed = 2 };

// A bundle as one picture and a number.
struct SeasonRewardInfo {
    Sprite Icon;
    int Quantity = 0;
    // There is more to it than the picture tells.
    bool IsMultiple = false;

    static SeasonRewardInfo Of(const BundleData& bundle);
};

// One reward of a season, on its track or in the pop-up at its end.
class SeasonRewardController final : public Component {
public:
    Signal<SeasonRewardController&> OnInfoPressed;
    Signal<> OnInfoReleased;
    Signal<> OnClaim;
    // With whether the reward's track is open to the player.
    Signal<SeasonRewardClaimState, bool> OnClaimStateChanged;

    Button* claimButton = nullptr;
    Image* iconImage = nullptr;
    // Its first text is the format of the quantity.
    Label* quantityText = nullptr;
    SceneObject* quantityContainer = nullptr;
    SelectablePressRelease* infoButton = nullptr;

    void SetReward(const SeasonRewardInfo& reward);
    void SetIcon(Sprite icon);
    void SetQuantity(int quantity);
    void SetInfoButtonVisible(bool visible);
    void SetClaimState(SeasonRewardClaimState state, bool enabled) { OnClaimStateChanged.Raise(state, enabled); }

    void Created() override;

private:
    std::optional<std::string> _quantityLabel;
};

// Marks a reward as collected, as ready, or as ready for whoever has the pass.
class SeasonRewardSkinController final : public Component {
public:
    SceneObject* collected = nullptr;
    SceneObject* toCollect = nullptr;
    // May be null.
    SceneObject* canCollectIf = nullptr;

    void ShowState(SeasonRewardClaimState state, bool enabled);
};

}  // namespace quenvald
