/*
 * Fills the pop-up from the Parameters given to Show and keeps them for Confirm. The close button
 * only hides it, so the callback does not run.
 */
#include "screens/shop/purchase_confirmation_controller.h"

#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace quenvald {

void PurchaseConfirmationController::OnInitialized() {
    closeButton->onClick.Subscribe(*this, &PurchaseConfirmationController::Hide);
    confirmButton->onClick.Subscribe(*this, &PurchaseConfirmationController::Confirm);
}

void PurchaseConfirmationController::OnShow(const std::any& param) {
    // Throws if the pop-up is shown with anything but Parameters, an empty value included.
    _parameters = std::any_cast<Parameters>(param);
    titleText->SetText(_parameters.Title);
    descriptionText->SetText(_parameters.Description);
    iconImage->sprite = _parameters.Icon;
    priceText->SetText(_parameters.PriceText);
}

void PurchaseConfirmationController::Confirm() {
    Hide();
    _parameters.ConfirmCallback();
}

}  // namespace quenvald
