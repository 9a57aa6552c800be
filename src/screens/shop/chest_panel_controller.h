#pragma once

#include "framework/views/ui_view_controller.h"
#include "screens/events/countdown.h"

namespace quenvald {

class AdButton;
class Button;
class ChestData;
class ChestTypeData;
class Database;
class GameAdsManager;
class Label;
class LocalizationManager;
class PlayerRegistry;

// One chest of the shop: its price, in keys while the player has enough and otherwise in hard currency, and the
// countdown to its next free opening. The shop does the paying and the granting.
class ChestPanelController final : public UIViewController {
public:
    // The chest, and whether it is free.
    Signal<const ChestData&, bool> OnOpen;
    // The countdown has run out.
    Signal<> OnFreeChestReady;

    const ChestTypeData* chestTypeData = nullptr;
    Button* openButton = nullptr;
    AdButton* freeChestButton = nullptr;
    Label* quantityText = nullptr;
    Label* timerText = nullptr;

    void Construct(PlayerRegistry& playerRegistry, const Database& database, GameAdsManager& adsManager,
                   const LocalizationManager& localizer);

    void Update() override;

private:
    void OnInitialized() override;
    void OnShow(const std::any& /*param*/) override { Refresh(); }
    void OnRefresh() override;

    void DrawPrice();
    void DrawCountdown();
    void OnFreeChestTapped();
    void OpenFreeChest();

    bool _canBeCollected = false;
    Countdown _countdown;
    PlayerRegistry* _playerRegistry = nullptr;
    const ChestData* _chestData = nullptr;
    GameAdsManager* _adsManager = nullptr;
    const LocalizationManager* _localizer = nullptr;
};

// Whether the chest has a price in keys, and the player has them.
bool HasKeysFor(const ChestData& chest, const PlayerRegistry& wallet);

}  // namespace quenvald
