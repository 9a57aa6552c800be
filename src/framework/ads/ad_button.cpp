/*
 * Relays the inner button's clicks as its own signal and keeps the waiting count.
 */
#include "framework/ads/ad_button.h"

namespace quenvald {

void AdButton::Created() {
    button->onClick.Subscribe(*this, [this] { OnClick.Raise(); });
}

void AdButton::SetCount(int value) {
    countText->SetNumber(value);
    countContainer->SetActive(value > 1);
}

}  // namespace quenvald
