#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "progression/catalog/amounts.h"

namespace quenvald {

// A button whose label shows a price, in red when the player cannot pay it. It never pays by itself. What the label
// says when the first price is written is the format of all prices: {0} is the currency's id and {1} the amount.
class CurrencyButton final : public UiComponent {
public:
    Signal<> OnButtonClicked;

    // For layouts to bind looks to.
    Signal<> onButtonEnabled;
    Signal<> onButtonDisabled;

    Label* costText = nullptr;
    Button* button = nullptr;

    void SetCost(std::string_view currencyId, int amount);
    void SetCostWithAffordableColor(std::string_view currencyId, int amount, bool canAfford);
    // Side by side, and all in one colour.
    void SetCosts(const std::vector<CostInfo>& costs, bool affordFirst);
    void SetText(std::string_view text) { costText->SetText(text); }
    void SetEnabled(bool enabled);

    void Created() override;

private:
    void KeepFormat();
    std::string FormatCost(std::string_view currencyId, int amount);

    std::string _costText;
};

}  // namespace quenvald
