/*
 * Reduces a reward bundle to an icon, a number and a flag, and shows these in a cell. The cell
 * passes presses on as signals and leaves it to its listeners to act on them. The skin turns a
 * claim state into the marks drawn over the cell.
 */
#include "screens/season/season_reward_controller.h"

#include "platform/kit/selectable_press_release.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progression/catalog/loot_data.h"
#include "progression/rewards/reward_icon.h"

namespace quenvald {

// An empty bundle gives no icon and a quantity of 0. Several payouts, or a single loot table, give
// one icon with a quantity of 1 and the info button. A single payout of 250 coins gives the coin
// icon, 250 and no info button.
SeasonRewardInfo SeasonRewardInfo::Of(const BundleData& bundle) {
    if (bundle.payouts.empty()) return {};
    if (bundle.payouts.size() > 1) return {bundle.icon, 1, true};
    const BundlePayoutData& payout = bundle.payouts.front();
    if (const auto* table = dynamic_cast<const LootTableData*>(payout.data)) return {table->icon, 1, true};
    return {GetRewardIcon(payout.data), payout.quantity, false};
}

void SeasonRewardController::Created() {
    claimButton->onClick.Subscribe(*this, [this] { OnClaim.Raise(); });
    infoButton->onPress.Subscribe(*this, [this] { OnInfoPressed.Raise(*this); });
    infoButton->onRelease.Subscribe(*this, [this] { OnInfoReleased.Raise(); });
}

void SeasonRewardController::SetReward(const SeasonRewardInfo& reward) {
    SetIcon(reward.Icon);
    SetQuantity(reward.Quantity);
    SetInfoButtonVisible(reward.IsMultiple);
}

void SeasonRewardController::SetIcon(Sprite icon) {
    iconImage->sprite = icon;
}

void SeasonRewardController::SetQuantity(int quantity) {
    // The format is kept before the first write replaces it. Read again on a later call, the label
    // would hold a finished number with no placeholder.
    if (!_quantityLabel) _quantityLabel = quantityText->Text();
    // A quantity of 0 or 1 shows no number.
    quantityContainer->SetActive(quantity > 1);
    quantityText->SetFormatted(*_quantityLabel, quantity);
}

void SeasonRewardController::SetInfoButtonVisible(bool visible) {
    infoButton->Object().SetActive(visible);
}

void SeasonRewardSkinController::ShowState(SeasonRewardClaimState state, bool enabled) {
    const bool isClaimable = state == SeasonRewardClaimState::Claimable;
    collected->SetActive(state == SeasonRewardClaimState::Claimed);
    toCollect->SetActive(isClaimable && enabled);
    // A reached reward on a closed track gets this mark instead of the claim tag.
    if (canCollectIf) canCollectIf->SetActive(isClaimable && !enabled);
}

}  // namespace quenvald
