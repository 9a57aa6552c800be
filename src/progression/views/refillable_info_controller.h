#pragma once

#include <optional>

#include "framework/views/ui_view_controller.h"
#include "progression/profile/profiles.h"

namespace quenvald {

class Button;
class CurrencyTypeData;
class Database;
class Label;
class PlayerRegistry;
class RefillRegistry;
class StatInfoController;
struct RefillableData;

// The currency bar's counter of a currency that comes back by itself: the balance out of its maximum and, while it
// refills, the time until the next step.
class RefillableInfoController final : public UIViewController {
public:
    // Raised whatever the balance.
    Signal<const RefillableData&> OnRefillablePressed;

    const CurrencyTypeData* currencyType = nullptr;
    StatInfoController* statInfo = nullptr;
    Label* timerText = nullptr;
    Button* containerButton = nullptr;

    void Construct(PlayerRegistry& playerRegistry, RefillRegistry& refillRegistry, const Database& database);

    void Update() override;

private:
    void OnInitialized() override;
    void OnShow(const std::any& /*param*/) override { Redraw(); }
    void OnRefresh() override { Redraw(); }
    void OnDestroyed() override;

    void Redraw();
    void DrawCountdown();
    void OnPress() { OnRefillablePressed.Raise(*_refillableData); }

    PlayerRegistry* _playerRegistry = nullptr;
    RefillRegistry* _refillRegistry = nullptr;
    const Database* _database = nullptr;
    const IRefillableProfile* _refillable = nullptr;
    const RefillableData* _refillableData = nullptr;
    // What the countdown shows.
    std::optional<int> _totalSeconds;
};

}  // namespace quenvald
