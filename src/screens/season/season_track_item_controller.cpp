/*
 * Passes on what happens in a tier's two reward cells and draws the tier's own state. Created
 * relays the cells' signals with the row and the track added, so a listener can tell which reward
 * was touched. The setters go the other way, from the track down to the cell that Cell picks.
 */
#include "screens/season/season_track_item_controller.h"

#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace quenvald {

void SeasonTrackItemController::Created() {
    for (const SeasonTrackType track : {SeasonTrackType::Free, SeasonTrackType::Premium}) {
        SeasonRewardController& cell = Cell(track);
        cell.OnClaim.Subscribe(*this, [this, track] { OnClaim.Raise(*this, track); });
        cell.OnInfoPressed.Subscribe(*this, [this, track] { OnInfoPressed.Raise(*this, track, Cell(track)); });
        cell.OnInfoReleased.Subscribe(*this, [this] { OnInfoReleased.Raise(); });
    }
}

void SeasonTrackItemController::SetRewards(const SeasonRewardInfo& free, const SeasonRewardInfo& premium) {
    freeReward->SetReward(free);
    premiumReward->SetReward(premium);
}

void SeasonTrackItemController::SetIndex(int tier) {
    _tier = tier;
    // Tiers count from 0 inside and from 1 on screen: tier 0 shows 1, and its object is named
    // Tier1.
    tierIndicator->SetText(std::to_string(tier + 1));
    Object().name = "Tier" + tierIndicator->Text();
}

void SeasonTrackItemController::SetReached(bool reached) {
    progressLine->color = tierBacker->color = reached ? reachedColor : unreachedColor;
}

void SeasonTrackItemController::SetClaimState(SeasonRewardClaimState state, SeasonTrackType track, bool enabled) {
    Cell(track).SetClaimState(state, enabled);
}

SeasonRewardController& SeasonTrackItemController::Cell(SeasonTrackType track) const {
    return track == SeasonTrackType::Free ? *freeReward : *premiumReward;
}

}  // namespace quenvald
