/*
 * Writes prices into the button's label, using the label's initial text as the format. The first
 * price overwrites that text, so each way of setting a price calls KeepFormat before it touches
 * the label.
 */
#include "progression/views/currency_button.h"

#include "framework/utilities/color_constants.h"

namespace quenvald {
namespace {

std::string Colored(std::string_view price, bool canAfford) {
    using namespace ColorConstants;
    return AddColorToText(price, canAfford ? TrueWhiteText : CannotAffordRedText);
}

}  // namespace

void CurrencyButton::Created() {
    button->onClick.Subscribe(*this, [this] { OnButtonClicked.Raise(); });
}

void CurrencyButton::SetCost(std::string_view currencyId, int amount) {
    SetText(FormatCost(currencyId, amount));
}

void CurrencyButton::SetCostWithAffordableColor(std::string_view currencyId, int amount, bool canAfford) {
    SetText(Colored(FormatCost(currencyId, amount), canAfford));
}

void CurrencyButton::SetCosts(const std::vector<CostInfo>& costs, bool affordFirst) {
    // FormatCost does this too, but not for an empty list: the loop would be skipped and SetText
    // would wipe the format before it was kept.
    KeepFormat();
    std::string text;
    for (const CostInfo& cost : costs) {
        if (!text.empty()) text += ' ';
        text += Colored(FormatCost(cost.currencyId, cost.quantity), affordFirst);
    }
    SetText(text);
}

// The signal is raised on every call, even when the state stays the same.
void CurrencyButton::SetEnabled(bool enabled) {
    button->SetInteractable(enabled);
    (enabled ? onButtonEnabled : onButtonDisabled).Raise();
}

void CurrencyButton::KeepFormat() {
    // Only a text that is not empty is kept for good. Later calls must not read the label again,
    // since it then shows a finished price without placeholders.
    if (_costText.empty()) _costText = costText->Text();
}

std::string CurrencyButton::FormatCost(std::string_view currencyId, int amount) {
    KeepFormat();
    return Format(_costText, currencyId, amount);
}

}  // namespace quenvald
