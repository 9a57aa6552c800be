#pragma once

#include <string>

#include "framework/views/ui_view_controller.h"

namespace quenvald {

class Button;
class Label;
class LocalizationManager;

// The pop-up that tells the player that something went wrong.
//
//     errors.Show(ErrorMessageController::Notice(localizer, TextIDs::AdUnavailableTitle, "please_try_later"));
class ErrorMessageController final : public UIViewController {
public:
    // The texts are translated already.
    struct Parameters {
        std::string title;
        std::string description;
        std::string buttonLabel;
        // Called after the main button has hidden the pop-up, and not for the close button.
        Delegate<> callback;
    };

    // The usual message: two keys, an OK button and no callback.
    static Parameters Notice(const LocalizationManager& localizer, const std::string& titleKey,
                             const std::string& descriptionKey);

    Button* closeButton = nullptr;
    Button* button = nullptr;
    Label* titleText = nullptr;
    Label* descriptionText = nullptr;
    Label* buttonText = nullptr;

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void OnButtonClicked();
    void OnCloseClicked() { Hide(); }

    Delegate<> _callback;
};

}  // namespace quenvald
