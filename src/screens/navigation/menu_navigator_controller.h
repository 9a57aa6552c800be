#pragma once

#include <vector>

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class ChapterRegistry;
class CurrencyTypeData;
class DailyQuestRegistry;
class Database;
class GearRegistry;
class IRegistry;
class NavBar;
class NavButton;
class NotificationController;
class PlayerRegistry;
class SeasonRegistry;
class TalentRegistry;
class UnlockManager;

// The navigation bar. It also keeps every badge that leads the player to something to claim or to afford, whether the
// badge sits on the bar, on a tab or on the campaign's shortcuts.
class MenuNavigatorController final : public UIViewController {
public:
    // With the button's index, which is its page's.
    Signal<int> OnButtonSelected;

    std::vector<NavButton*> buttons;
    NavBar* navBar = nullptr;
    const CurrencyTypeData* goldenApplesData = nullptr;

    // On the bar.
    NotificationController* shopNotification = nullptr;
    NotificationController* eventNotification = nullptr;
    NotificationController* towerNotification = nullptr;
    NotificationController* heroNotification = nullptr;
    NotificationController* armoryNotification = nullptr;
    // On the tabs.
    NotificationController* dailyQuestNotification = nullptr;
    NotificationController* seasonNotification = nullptr;
    NotificationController* campaignNotification = nullptr;
    NotificationController* adventureNotification = nullptr;
    NotificationController* characterNotification = nullptr;
    NotificationController* inventoryNotification = nullptr;
    NotificationController* talentNotification = nullptr;
    // On the campaign's shortcuts.
    NotificationController* dailyQuestButtonNotification = nullptr;
    NotificationController* seasonButtonNotification = nullptr;

    void Construct(PlayerRegistry& playerRegistry, GearRegistry& gearRegistry, ChapterRegistry& chapterRegistry,
                   TalentRegistry& talentRegistry, DailyQuestRegistry& dailyQuestRegistry,
                   SeasonRegistry& seasonRegistry, const Database& database, const UnlockManager& unlockManager);

    void SetButtonToggled(int index);
    void DeselectAll();
    void ToggleAll(bool interactable);
    void BlockAllBut(int index);

    void Update() override;

private:
    void OnInitialized() override;
    void OnRefresh() override { RefreshNotifications(); }
    void OnDestroyed() override;

    void OnButtonClicked(NavButton& button);
    void RefreshNotifications();
    bool IsAdventureReady() const;
    std::vector<IRegistry*> Registries() const;

    PlayerRegistry* _playerRegistry = nullptr;
    GearRegistry* _gearRegistry = nullptr;
    ChapterRegistry* _chapterRegistry = nullptr;
    TalentRegistry* _talentRegistry = nullptr;
    DailyQuestRegistry* _dailyQuestRegistry = nullptr;
    SeasonRegistry* _seasonRegistry = nullptr;
    const Database* _database = nullptr;
    const UnlockManager* _unlockManager = nullptr;
    bool _isBetweenSeasons = false;
};

}  // namespace quenvald
