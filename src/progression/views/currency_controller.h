#pragma once

#include <utility>
#include <vector>

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class CurrencyInfoController;
class CurrencyTypeData;
class Database;
class PlayerRegistry;
class RefillRegistry;
class RefillableInfoController;
struct RefillableData;

// How much of the top of the safe area a screen leaves free for the currency bar.
inline constexpr float CurrencyBarHeight = 100;

// The one row of counters at the top of the screen, which outlasts the scenes. Whoever shows it chooses its counters,
// turns its two events into navigation, and hides it again.
//
//     bar.Show(CurrencyController::Parameters{.CanRedirectToStore = true});
//     bar.UseLayout(CurrencyController::Layout::HardAndSoftAndEnergy);
class CurrencyController final : public UIViewController {
public:
    // Flags, one for each counter.
    enum class Layout {
        None = 0,
        Hard = 2,
        Soft = 4,
        Energy = 8,
        Apples = 16,
        Rubies = 32,
        HardAndSoft = Hard | Soft,
        HardAndEnergy = Hard | Energy,
        HardAndApples = Hard | Apples,
        HardAndSoftAndEnergy = Hard | Soft | Energy,
        HardAndSoftAndApples = Hard | Soft | Apples,
        RubiesAndEnergyAndApples = Rubies | Energy | Apples,
        DebugAll = 63,
    };

    struct Parameters {
        bool CanRedirectToStore = false;
    };

    Signal<const RefillableData&> OnRefillablePressed;
    Signal<const CurrencyTypeData&> OnAddMoreCurrency;

    RefillableInfoController* energyRefillableInfo = nullptr;
    RefillableInfoController* appleRefillableInfo = nullptr;
    CurrencyInfoController* softCurrencyInfo = nullptr;
    CurrencyInfoController* hardCurrencyInfo = nullptr;

    void Construct(PlayerRegistry& playerRegistry, RefillRegistry& refillRegistry, const Database& database);
    // Shows exactly these counters. It does nothing until the bar has been shown once.
    void UseLayout(Layout layout);

private:
    void OnShow(const std::any& param) override;
    void OnDestroyed() override;

    void RelayAddMore(const CurrencyTypeData& currency) { OnAddMoreCurrency.Raise(currency); }
    void RelayPress(const RefillableData& refillable) { OnRefillablePressed.Raise(refillable); }

    std::vector<std::pair<Layout, UIViewController*>> _currencyInfoControllers;
};

}  // namespace quenvald
