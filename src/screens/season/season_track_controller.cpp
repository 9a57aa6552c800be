/*
 * Runs the season track screen: a row for each tier, the pass offer, the skip button, the timers
 * and the cover shown between seasons. The registry holds the state, and its signals lead to a
 * refresh that redraws the rows from it. LateUpdate follows the clock and refreshes when the
 * season number changes. A claim is checked against the registry, recorded there, granted,
 * reported as an event and then redrawn.
 */
#include "screens/season/season_track_controller.h"

#include "framework/catalog/database.h"
#include "framework/events/event_dispatcher.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "framework/network_time/network_time_manager.h"
#include "platform/kit/selectable_press_release.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/season_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/events/progression_events.h"
#include "progression/rewards/reward_manager.h"
#include "progression/seasons/season_registry.h"
#include "screens/premium_pass/premium_pass_benefits_controller.h"
#include "screens/premium_pass/season_cooldown_controller.h"
#include "screens/season/season_skip_controller.h"
#include "screens/tooltips/bundle_tooltip_controller.h"

namespace quenvald {

using enum SeasonTrackType;

void SeasonTrackController::Construct(PlayerRegistry& playerRegistry, const GearRegistry& gearRegistry,
                                      SeasonRegistry& seasonRegistry, const ChapterRegistry& chapterRegistry,
                                      const Database& database, RewardManager& rewardManager,
                                      PurchaseManager& purchaseManager, SeasonManager& seasonManager,
                                      PurchaseConfirmationController& purchaseConfirmationController,
                                      EventDispatcher& eventDispatcher, const LocalizationManager& localizer,
                                      NetworkTimeManager& networkTimeManager, const UnlockManager& unlockManager) {
    // The base class takes the network time manager that LateUpdate reads, so this call cannot be
    // left out.
    EventScreen::Construct(chapterRegistry, localizer, networkTimeManager, unlockManager);
    _seasonRegistry = &seasonRegistry;
    _database = &database;
    _rewardManager = &rewardManager;
    _eventDispatcher = &eventDispatcher;

    // The nested controllers get their dependencies from here, so this must run before the screen
    // is refreshed or a row is pressed.
    skipController->Construct(playerRegistry, seasonRegistry, database, purchaseConfirmationController, localizer);
    bundleTooltip->Construct(gearRegistry);
    seasonCooldownController->Construct(seasonRegistry, database, seasonManager, purchaseManager, eventDispatcher,
                                        localizer, networkTimeManager);
    premiumPassBenefitsController->Construct(seasonRegistry, database, seasonManager, purchaseManager, eventDispatcher,
                                             localizer, networkTimeManager);
    premiumPassController->Construct(seasonRegistry, database, seasonManager, purchaseManager, eventDispatcher,
                                     ContextName, localizer, networkTimeManager);
}

void SeasonTrackController::OnInitialized() {
    EventScreen::OnInitialized();
    // The text is kept as the format for ShowProgress before the next line blanks it. In the other
    // order the format would be empty.
    _progressLabel = progressText->Text();
    progressText->SetText("");
    _seasonRegistry->OnPremiumPassGranted.Subscribe(*this, &SeasonTrackController::Refresh);
    _seasonRegistry->OnProgressAdded.Subscribe(*this, &SeasonTrackController::Refresh);
    _seasonRegistry->OnSeasonJoined.Subscribe(*this, &SeasonTrackController::Refresh);
}

void SeasonTrackController::OnDestroyed() {
    EventScreen::OnDestroyed();
    // The signals belong to the registry, which this screen does not own. Left subscribed, they
    // could call into a destroyed screen.
    _seasonRegistry->OnPremiumPassGranted.UnsubscribeAll(*this);
    _seasonRegistry->OnProgressAdded.UnsubscribeAll(*this);
    _seasonRegistry->OnSeasonJoined.UnsubscribeAll(*this);
    premiumPassBenefitsController->Destroy();
    premiumPassController->Destroy();
    seasonCooldownController->Destroy();
}

void SeasonTrackController::OnUnfocus() {
    premiumPassBenefitsController->Hide();
}

void SeasonTrackController::OnRefresh() {
    if (!IsShown()) return;
    // While the requirement is not met, the rows are neither built nor updated. The cooldown cover
    // is taken down too, and LateUpdate tests IsSeasonUnlocked so as not to bring it back.
    if (!RefreshCovers(_database->Current().unlockData.seasonRequirement, TextIDs::UnlockSeason)) {
        seasonCooldownController->Hide();
        return;
    }
    // The rows are made once, on the first refresh that gets this far. Later refreshes just update
    // them.
    if (_activeTrackItems.empty()) BuildRows();

    _seasonNumber = _seasonRegistry->GetSeasonInfo().seasonNumber;
    seasonNumberText->SetText(_localizer->TranslateWithArgs(TextIDs::SeasonNumber, _seasonNumber));
    const auto progress = TierProgress::Of(*_seasonRegistry, Config());
    const bool hasPass = _seasonRegistry->HasPremium();
    for (SeasonTrackItemController* row : _activeTrackItems) {
        // Rows count from 0, so at level 3 the rows 0, 1 and 2 are reached.
        row->SetReached(row->Index() < progress.level);
        row->SetClaimState(GetClaimState(row->Index(), Free), Free, true);
        // The last argument says whether the track is open. Without the pass, a reached premium
        // reward shows the lock instead of the claim tag.
        row->SetClaimState(GetClaimState(row->Index(), Premium), Premium, hasPass);
    }
    ShowPass(hasPass);
    ShowProgress(progress);
}

// The first tier ends up at the bottom.
void SeasonTrackController::BuildRows() {
    for (int tier = 0; tier < std::ssize(Config().trackItems); ++tier) {
        auto& row = Instantiate(trackItemTemplate, container).Get<SeasonTrackItemController>();
        _activeTrackItems.push_back(&row);
        // Each new row goes in front of the earlier ones. Three tiers end up as 2, 1, 0 among the
        // children, while _activeTrackItems stays in the order 0, 1, 2 and can be indexed by tier.
        row.Object().SetSiblingIndex(0);
        row.SetIndex(tier);
        row.SetRewards(SeasonRewardInfo::Of(GetBundle(tier, Free)), SeasonRewardInfo::Of(GetBundle(tier, Premium)));
        row.OnClaim.Subscribe(*this, &SeasonTrackController::Claim);
        row.OnInfoPressed.Subscribe(*this, &SeasonTrackController::ShowContents);
        row.OnInfoReleased.Subscribe(*this, [this] { bundleTooltip->Hide(); });
    }
}

void SeasonTrackController::ShowProgress(const TierProgress& progress) {
    progressText->SetFormatted(_progressLabel, progress.points, progress.goal);
    progressBarImage->fillAmount = progress.Share();
    // Names the tier being worked towards: at level 4 it shows 5, but if 4 is the top it stays at
    // 4.
    nextLevelText->SetText(std::to_string(progress.isAtTop ? progress.level : progress.level + 1));

    // The rows must exist by now, as at() throws for an index without a row. OnRefresh builds them
    // before it calls this.
    const SeasonTrackItemController& reached = *_activeTrackItems.at(_seasonRegistry->GetReachedTierIndex());
    // The one skip button moves from row to row with the player's progress, and keeps its
    // placement relative to the slot it is put in.
    skipController->Object().SetParent(reached.skipSlot, SceneObject::Keep::LocalPlacement);
    skipController->Refresh(progress);
    // Rows may have just been created and the skip button has just moved. The layout is brought up
    // to date first, so that the scroll aims at the row's present position.
    LayOutNow(Object());
    contentScroll->ScrollTo(reached.Object().Get<RectTransform>());
}

// The header and panel for holders and the offer to buy the pass exclude each other.
void SeasonTrackController::ShowPass(bool isHeld) {
    premiumHeader->SetActive(isHeld);
    premiumPanel->SetActive(isHeld);
    if (isHeld) {
        premiumPassController->Hide();
    } else {
        premiumPassController->Show();
    }
}

void SeasonTrackController::LateUpdate() {
    // Season times depend on the network clock, so until it is known the cover and the timers stay
    // as they are.
    if (!IsShown() || !_networkTimeManager->HasNetworkTime()) return;
    const SeasonInfo info = _seasonRegistry->GetSeasonInfo();
    // OnRefresh keeps the number it last drew. A different one means that the season turned over
    // while the screen was open, so the rows are drawn anew.
    if (info.seasonNumber != _seasonNumber) Refresh();

    const bool isCovered = info.isOnCooldown && _seasonRegistry->IsSeasonUnlocked();
    if (isCovered) {
        seasonCooldownController->SetNextSeason(info.OpenSeasonNumber());
        // The benefits pop-up is closed just as the cover comes up, not on every frame that the
        // cover stays.
        if (!seasonCooldownController->IsShown()) premiumPassBenefitsController->Hide();
        seasonCooldownController->Show();
    } else if (seasonCooldownController->IsShown()) {
        seasonCooldownController->Hide();
    }
    // In the pause the season that ended has no time left to count, and the cover says when the next one starts.
    timeText->Object().SetActive(!isCovered);
    premiumPassTimerText->Object().SetActive(!isCovered);
    ShowTime(info.remainingSeasonTime);
}

void SeasonTrackController::ShowTime(double remaining) {
    // This is called every frame, so the texts are translated and written again only when the
    // countdown reports a change.
    if (!_countdown.Tick(TimeSpan::FromSeconds(remaining))) return;
    const std::string time = _countdown.Text();
    timeText->SetText(_localizer->TranslateWithArgs(TextIDs::TimeRemaining, time));
    premiumPassTimerText->SetText(time);
}

// The claim and its rewards are recorded within one frame, so no save holds the one without the other.
void SeasonTrackController::Claim(SeasonTrackItemController& row, SeasonTrackType track) {
    const bool hasPass = _seasonRegistry->HasPremium();
    // The pass is checked before the tier's state, so without it a press on any premium reward
    // opens the benefits, reached or not.
    if (track == Premium && !hasPass) return premiumPassBenefitsController->Show();
    const int tier = row.Index();
    // A cell raises its claim signal whatever state it shows, so the state is checked here. A
    // reward that is out of reach or already claimed goes no further, which keeps it from being
    // granted twice.
    if (GetClaimState(tier, track) != SeasonRewardClaimState::Claimable) return;

    _seasonRegistry->ClaimReward(tier, track == Premium);
    OnReward.Raise(_rewardManager->GrantRewardFromBundle(GetBundle(tier, track)));
    // The tier is sent counting from 0, but the reached tier counting from 1: a claim on the third
    // row sends 2, and a reached index of 4 is sent as 5.
    _eventDispatcher->Dispatch(SeasonRewardClaimedEvent{{},
                                                        tier,
                                                        hasPass,
                                                        _seasonNumber,
                                                        _seasonRegistry->GetReachedTierIndex() + 1,
                                                        track == Premium ? "Premium" : "Free"});
    Refresh();
}

void SeasonTrackController::ShowContents(SeasonTrackItemController& row, SeasonTrackType track,
                                         SeasonRewardController& cell) {
    // The tooltip is placed by the info button of the pressed cell, so it opens at the right track
    // of the row.
    bundleTooltip->Show(GetBundle(row.Index(), track), cell.infoButton->Transform());
}

SeasonRewardClaimState SeasonTrackController::GetClaimState(int tier, SeasonTrackType track) const {
    // Claimed is tested first, since a claimed tier is also a reached one. With three tiers
    // reached, 0 to 2 are claimable and 3 is not. The pass plays no part here: callers that deal
    // with the premium track check it themselves.
    if (_seasonRegistry->IsClaimed(tier, track == Premium)) return SeasonRewardClaimState::Claimed;
    const bool isReached = tier < _seasonRegistry->GetReachedTierCount();
    return isReached ? SeasonRewardClaimState::Claimable : SeasonRewardClaimState::Unclaimable;
}

const BundleData& SeasonTrackController::GetBundle(int tier, SeasonTrackType track) const {
    // The tier must be within the catalog's list, or at() throws. Both bundles are dereferenced
    // unchecked and BuildRows asks for both, so each tier needs a free and a premium one, even if
    // it is empty.
    const SeasonTrackItemData& item = Config().trackItems.at(tier);
    return track == Premium ? *item.premiumBundle : *item.freeBundle;
}

// Read from the database on each call instead of being stored, so callers get the values of the
// current catalog.
const SeasonConfigData& SeasonTrackController::Config() const {
    return _database->Current().seasonConfigData;
}

}  // namespace quenvald
