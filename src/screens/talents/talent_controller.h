#pragma once

#include <vector>

#include "framework/views/ui_view_controller.h"
#include "platform/scene/world.h"

namespace quenvald {

class ChapterRegistry;
class CostResult;
class CurrencyButton;
class Database;
class EventDispatcher;
class Label;
class LocalizationManager;
class LockedOverlayController;
class PlayerRegistry;
class TalentData;
class TalentItemController;
class TalentRegistry;
class TalentTooltipController;
class UnlockManager;

// The grid of talents and the button that rolls for one. A roll is drawn, granted and reported in the moment it is paid
// for, so no save holds the price without the prize. The roulette only keeps the player in suspense: until it ends, the
// screen goes on showing what was before.
class TalentController final : public UIViewController {
public:
    // A roll was paid for, and the roulette has started.
    Signal<> OnTalentRolled;
    // The roulette has ended, or was cut short, and the talent is on show.
    Signal<> OnTalentAcquired;
    // For layouts to bind sounds to.
    Signal<> onRouletteStep;

    // What a player's first roll grants.
    const TalentData* extraArrowData = nullptr;
    Template talentItemTemplate;
    TalentTooltipController* talentTooltipController = nullptr;
    SceneObject* container = nullptr;
    CurrencyButton* upgradeButton = nullptr;
    Label* upgradeCountText = nullptr;
    // In the place of the button once the rolls have run out.
    SceneObject* maxLevel = nullptr;
    LockedOverlayController* lockedOverlayController = nullptr;

    void Construct(PlayerRegistry& playerRegistry, TalentRegistry& talentRegistry, ChapterRegistry& chapterRegistry,
                   const Database& database, EventDispatcher& eventDispatcher, const UnlockManager& unlockManager,
                   const LocalizationManager& localizer);

    void ShowTooltip(const TalentData& talent);

private:
    struct Item {
        const TalentData* talent;
        TalentItemController* cell;
    };

    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnHide() override;
    void OnFocus() override { Refresh(); }
    void OnRefresh() override;

    void UpdatePrice();
    void UpdateLock();
    int ShownLevel(const TalentData& talent) const;

    void OnUpgradeClicked();
    void OnUpgradeSuccess(const CostResult& result);
    void OnUpgradeFailure();
    Routine PlayRoulette();
    void RevealPrize();
    Routine Highlight(TalentItemController* cell);
    void HideOverlays();

    PlayerRegistry* _playerRegistry = nullptr;
    TalentRegistry* _talentRegistry = nullptr;
    ChapterRegistry* _chapterRegistry = nullptr;
    const Database* _database = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    const UnlockManager* _unlockManager = nullptr;
    const LocalizationManager* _localizer = nullptr;

    // In the catalog's order.
    std::vector<Item> _items;
    // Granted already, and kept secret while the roulette runs.
    const TalentData* _prize = nullptr;
};

}  // namespace quenvald
