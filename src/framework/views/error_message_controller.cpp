/*
 * Fills the error pop-up from a parameter record and handles its two buttons. Each showing stores
 * the record's callback, which the main button takes out and runs, while the close button only
 * hides the view.
 */
#include "framework/views/error_message_controller.h"

#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"

namespace quenvald {

ErrorMessageController::Parameters ErrorMessageController::Notice(const LocalizationManager& localizer,
                                                                  const std::string& titleKey,
                                                                  const std::string& descriptionKey) {
    return {.title = localizer.GetTranslation(titleKey),
            .description = localizer.GetTranslation(descriptionKey),
            .buttonLabel = localizer.GetTranslation(TextIDs::OkayButtonLabel)};
}

void ErrorMessageController::OnInitialized() {
    // Show calls this only at the first showing, so repeated showings add no second subscription.
    button->onClick.Subscribe(*this, &ErrorMessageController::OnButtonClicked);
    closeButton->onClick.Subscribe(*this, &ErrorMessageController::OnCloseClicked);
}

void ErrorMessageController::OnShow(const std::any& param) {
    // Show must be given a Parameters: another type, or no parameter, throws std::bad_any_cast
    // here.
    const auto& parameters = std::any_cast<const Parameters&>(param);
    titleText->SetText(parameters.title);
    descriptionText->SetText(parameters.description);
    buttonText->SetText(parameters.buttonLabel);
    _callback = parameters.callback;
}

void ErrorMessageController::OnButtonClicked() {
    // The callback may show the pop-up again, which replaces it.
    const Delegate<> callback = std::exchange(_callback, {});
    // Hiding has to come before the callback, because Show returns at once while the view still
    // counts as shown.
    Hide();
    callback();
}

}  // namespace quenvald
