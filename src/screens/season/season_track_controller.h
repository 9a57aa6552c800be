#pragma once

#include <vector>

#include "platform/scene/world.h"
#include "progression/rewards/reward_info.h"
#include "screens/events/countdown.h"
#include "screens/events/event_screen.h"
#include "screens/season/season_track_item_controller.h"

namespace quenvald {

class BundleTooltipController;
class Database;
class EventDispatcher;
class GearRegistry;
class PlayerRegistry;
class PremiumPassBenefitsController;
class PremiumPassController;
class PurchaseConfirmationController;
class PurchaseManager;
class RewardManager;
class ScrollView;
class SeasonConfigData;
class SeasonCooldownController;
class SeasonManager;
class SeasonRegistry;
class SeasonSkipController;
struct TierProgress;

// The season's tiers, climbed from the bottom, each with a free reward and one for the premium pass. It follows the
// server's time: between two seasons a cover lies over it, and it starts afresh with the next.
class SeasonTrackController final : public EventScreen {
public:
    static constexpr char ContextName[] = "SeasonTrack";

    // What a claim has granted.
    Signal<const std::vector<RewardInfo>&> OnReward;

    Template trackItemTemplate;
    SceneObject* container = nullptr;
    SeasonSkipController* skipController = nullptr;
    Label* nextLevelText = nullptr;
    Label* seasonNumberText = nullptr;
    Label* timeText = nullptr;
    // Its first text is the format, of the points and the goal.
    Label* progressText = nullptr;
    Image* progressBarImage = nullptr;
    // Both are shown while the pass is held.
    SceneObject* premiumHeader = nullptr;
    SceneObject* premiumPanel = nullptr;
    Label* premiumPassTimerText = nullptr;
    SeasonCooldownController* seasonCooldownController = nullptr;
    BundleTooltipController* bundleTooltip = nullptr;
    PremiumPassController* premiumPassController = nullptr;
    PremiumPassBenefitsController* premiumPassBenefitsController = nullptr;
    ScrollView* contentScroll = nullptr;

    void Construct(PlayerRegistry& playerRegistry, const GearRegistry& gearRegistry, SeasonRegistry& seasonRegistry,
                   const ChapterRegistry& chapterRegistry, const Database& database, RewardManager& rewardManager,
                   PurchaseManager& purchaseManager, SeasonManager& seasonManager,
                   PurchaseConfirmationController& purchaseConfirmationController, EventDispatcher& eventDispatcher,
                   const LocalizationManager& localizer, NetworkTimeManager& networkTimeManager,
                   const UnlockManager& unlockManager);

    // Late, so that the season's clock has had its turn.
    void LateUpdate() override;

private:
    void OnInitialized() override;
    void OnShow(const std::any& /*param*/) override { Refresh(); }
    void OnUnfocus() override;
    void OnRefresh() override;
    void OnDestroyed() override;

    void BuildRows();
    void ShowProgress(const TierProgress& progress);
    void ShowPass(bool isHeld);
    void ShowTime(double remaining);
    void Claim(SeasonTrackItemController& row, SeasonTrackType track);
    void ShowContents(SeasonTrackItemController& row, SeasonTrackType track, SeasonRewardController& cell);

    SeasonRewardClaimState GetClaimState(int tier, SeasonTrackType track) const;
    const BundleData& GetBundle(int tier, SeasonTrackType track) const;
    const SeasonConfigData& Config() const;

    SeasonRegistry* _seasonRegistry = nullptr;
    const Database* _database = nullptr;
    RewardManager* _rewardManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;

    // By tier. Empty until there has been server time.
    std::vector<SeasonTrackItemController*> _activeTrackItems;
    std::string _progressLabel;
    int _seasonNumber = 0;
    Countdown _countdown;
};

}  // namespace quenvald
