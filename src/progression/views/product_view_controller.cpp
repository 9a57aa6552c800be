/*
 * Shows an offer's texts by translation key and raises one signal, with the tile itself, for a
 * press of either button. Created subscribes to the buttons, so they have to be assigned before it
 * runs.
 */
#include "progression/views/product_view_controller.h"

#include "framework/ads/ad_button.h"
#include "framework/localization/translation_component.h"

namespace quenvald {
namespace {

void SetKey(Label& label, const std::string& key) {
    // A translator that is given no key would pick one by itself.
    if (key.empty()) {
        label.SetText({});
    } else {
        label.Object().FindOrAdd<TranslationComponent>().SetTranslationKey(key);
    }
}

}  // namespace

void ProductViewController::Created() {
    buyButton->onClick.Subscribe(*this, &ProductViewController::Buy);
    if (adButton) adButton->OnClick.Subscribe(*this, &ProductViewController::Buy);
}

void ProductViewController::SetTitle(const std::string& key) {
    SetKey(*titleText, key);
}

void ProductViewController::SetDescription(const std::string& key) {
    SetKey(*descriptionText, key);
}

void ProductViewController::SetIsFree(bool isFree, int freeCount) {
    // A tile without an advertisement button keeps its buy button, whatever isFree says.
    if (!adButton) return;
    adButton->Object().SetActive(isFree);
    buyButton->Object().SetActive(!isFree);
    adButton->SetCount(freeCount);
}

}  // namespace quenvald
