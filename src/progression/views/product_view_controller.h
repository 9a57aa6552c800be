#pragma once

#include <string>
#include <string_view>

#include "platform/text/label.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace quenvald {

class AdButton;

// The tile of one offer: its title, picture, description and price. One that has an advertisement's button shows that
// in place of the price while the offer is free.
class ProductViewController final : public UiComponent {
public:
    // Raised by either button.
    Signal<ProductViewController&> OnBuy;

    Label* titleText = nullptr;
    Label* descriptionText = nullptr;
    Label* priceText = nullptr;
    Button* buyButton = nullptr;
    // May be null.
    AdButton* adButton = nullptr;
    Image* iconImage = nullptr;

    // A text that is no key shows as itself.
    void SetTitle(const std::string& key);
    void SetDescription(const std::string& key);
    void SetLocalizedDescription(std::string_view text) { descriptionText->SetText(text); }
    void SetPrice(std::string_view text) { priceText->SetText(text); }
    void SetIcon(Sprite icon) { iconImage->sprite = icon; }
    void SetIsFree(bool isFree, int freeCount);

    void Created() override;

private:
    void Buy() { OnBuy.Raise(*this); }
};

}  // namespace quenvald
