#pragma once

#include "framework/views/ui_view_controller.h"
#include "progression/catalog/currency_data.h"

namespace quenvald {

class Button;
class CurrencyButton;
class Image;
class Label;
class LocalizationManager;
class PlayerRegistry;

// Offers to fill a refilling currency up at once, for hard currency. It is shown with the currency's RefillableData.
class RefillRefillableController final : public UIViewController {
public:
    // For the layout's sound.
    Signal<> onRefilled;

    CurrencyButton* purchaseButton = nullptr;
    Button* closeView = nullptr;
    Image* requiredCurrencyImage = nullptr;
    const CurrencyTypeData* convertableCurrencyType = nullptr;
    Label* instructionText = nullptr;

    void Construct(PlayerRegistry& playerRegistry, const LocalizationManager& localizer);

private:
    struct Quote {
        int missing = 0;
        int price = 0;
    };

    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnRefresh() override;

    Quote CurrentQuote() const;
    void Buy();

    PlayerRegistry* _playerRegistry = nullptr;
    const LocalizationManager* _localizer = nullptr;
    RefillableData _currentRefill;
};

}  // namespace quenvald
