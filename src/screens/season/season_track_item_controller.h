#pragma once

#include "platform/core/color.h"
#include "screens/season/season_reward_controller.h"

namespace quenvald {

enum class SeasonTrackType { Free = 0, Premium = 1 };

// One tier of the track: its number on the line, between the free reward and the premium one.
class SeasonTrackItemController final : public Component {
public:
    Signal<SeasonTrackItemController&, SeasonTrackType, SeasonRewardController&> OnInfoPressed;
    Signal<> OnInfoReleased;
    Signal<SeasonTrackItemController&, SeasonTrackType> OnClaim;

    SeasonRewardController* freeReward = nullptr;
    SeasonRewardController* premiumReward = nullptr;
    Label* tierIndicator = nullptr;
    Image* tierBacker = nullptr;
    Image* progressLine = nullptr;
    // On the way up to the next tier. It holds the skip button while the player is at this one.
    SceneObject* skipSlot = nullptr;
    Color reachedColor = White;
    Color unreachedColor = White;

    void SetRewards(const SeasonRewardInfo& free, const SeasonRewardInfo& premium);
    void SetIndex(int tier);
    void SetReached(bool reached);
    void SetClaimState(SeasonRewardClaimState state, SeasonTrackType track, bool enabled);
    int Index() const { return _tier; }

    void Created() override;

private:
    SeasonRewardController& Cell(SeasonTrackType track) const;

    int _tier = 0;
};

}  // namespace quenvald
