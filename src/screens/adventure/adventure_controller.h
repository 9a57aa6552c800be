#pragma once

#include <vector>

#include "framework/views/ui_view_controller.h"
#include "screens/adventure/floor_details.h"

namespace quenvald {

class AdventureMapController;
class CurrencyButton;
class Database;
class EventDispatcher;
class LocalizationManager;
class LockedOverlayController;
class PlayerRegistry;
class UnlockManager;

// The way into the endless mode: a map of the next floors, and a Play button with the price of the first. Back from a
// run that cleared a floor, the map opens on that floor and the hero walks on. Paying is left to the main menu.
class AdventureController final : public UIViewController {
public:
    Signal<> OnPlay;

    CurrencyButton* playButton = nullptr;
    LockedOverlayController* lockedOverlayController = nullptr;
    AdventureMapController* adventureMapController = nullptr;
    // Shown at the first visit.
    SceneObject* welcomeView = nullptr;

    void Construct(PlayerRegistry& playerRegistry, EventDispatcher& eventDispatcher, const Database& database,
                   const UnlockManager& unlockManager, const LocalizationManager& localizer);

    // Floors past the end of the table repeat its last row, as the run does.
    std::vector<FloorDetails> GetFloorDetails(int start, int count) const;
    // Since Play was last pressed.
    bool HasCompletedAFloor() const;

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnHide() override;
    void OnFocus() override;
    void OnRefresh() override;
    void OnDestroyed() override;

    void OnPlayClicked();
    void TryLockView();
    void UpdatePrice();
    int FloorsCompleted() const;

    PlayerRegistry* _playerRegistry = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    const Database* _database = nullptr;
    const UnlockManager* _unlockManager = nullptr;
    const LocalizationManager* _localizer = nullptr;
};

}  // namespace quenvald
