/*
 * Builds the refill pop-up and connects its parts to a RefillRefillableController on the root. The
 * currency icon and the instruction are made without a picture or a text.
 */
#include "screens/refill/refill_layout.h"

#include "platform/kit/kit.h"
#include "progression/catalog/database_config.h"
#include "progression/views/price_layouts.h"

namespace quenvald {
namespace {

constexpr Vec2 ShowcaseSize{520, 240};
// Larger than the showcase's height of 240, so the rays reach beyond it.
constexpr float RaysSize = 300;
constexpr Vec2 BuySize{320, 104};

}  // namespace

RefillRefillableController& AddRefillPopUp(SceneObject& canvas, const DatabaseConfig& catalog) {
    const kit::PopUp popUp = kit::AddPopUp(canvas, "Refill", "UI_Refill_Title");
    RectTransform& showcase = AddElement(popUp.body, "Showcase").SetSize(ShowcaseSize);
    kit::AddRays(showcase, "Rays", RaysSize);

    auto& view = popUp.root.Add<RefillRefillableController>();
    view.closeView = &popUp.close;
    view.requiredCurrencyImage = &kit::AddIcon(showcase, "Currency", kit::IconSize::Large);
    view.instructionText = &kit::AddParagraph(popUp.body, "Instruction", kit::Style::Body.Sized(36));
    view.purchaseButton = &AddPriceButton(popUp.body, "Buy", kit::Tone::Green, BuySize);
    // The currency is read from the catalog once, while building, so the catalog must be filled by
    // then.
    view.convertableCurrencyType = catalog.currencyConfigData.hardCurrency;
    view.onRefilled.Subscribe(view, [] { PlaySound("ui/purchase"); });
    return view;
}

}  // namespace quenvald
