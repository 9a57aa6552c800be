#pragma once

#include <string>

#include "framework/views/ui_view_controller.h"
#include "platform/graphics/sprite.h"

namespace quenvald {

class Button;
class Image;
class Label;

// Asks before a currency of the game is spent. It charges nothing itself: that is up to the callback.
class PurchaseConfirmationController final : public UIViewController {
public:
    // The texts are shown as they are.
    struct Parameters {
        std::string Title;
        Sprite Icon;
        std::string Description;
        std::string PriceText;
        // Called after the pop-up has closed.
        Delegate<> ConfirmCallback;
    };

    Button* closeButton = nullptr;
    Button* confirmButton = nullptr;
    Label* titleText = nullptr;
    Label* descriptionText = nullptr;
    Label* priceText = nullptr;
    Image* iconImage = nullptr;

private:
    void OnInitialized() override;
    void OnShow(const std::any& param) override;
    void Confirm();

    Parameters _parameters;
};

}  // namespace quenvald
