/*
 * Lays out the purchase confirmation popup and the reward button that takes its look from a skin,
 * and wires the parts of each into the component that is returned. The price and caption labels
 * are created empty, to be filled through that component.
 */
#include "screens/shop/shop_widget_layouts.h"

#include "platform/kit/kit.h"

namespace quenvald {
namespace {

constexpr Vec2 ShowcaseSize{520, 260};
constexpr float RaysSize = 340;
constexpr float GoodsSize = 220;
constexpr Vec2 ConfirmSize{320, 104};

}  // namespace

PurchaseConfirmationController& AddPurchaseConfirmationPopUp(SceneObject& canvas) {
    const kit::PopUp popUp = kit::AddPopUp(canvas, "PurchaseConfirmation", {});
    RectTransform& showcase = AddElement(popUp.body, "Showcase").SetSize(ShowcaseSize);
    // Added before the goods, so that the icon is drawn over the rays.
    kit::AddRays(showcase, "Rays", RaysSize);

    auto& view = popUp.root.Add<PurchaseConfirmationController>();
    view.closeButton = &popUp.close;
    view.titleText = &popUp.title;
    view.iconImage = &kit::AddIcon(showcase, "Goods", GoodsSize);
    view.descriptionText = &kit::AddParagraph(popUp.body, "Description", kit::Style::Body.Sized(38));

    const kit::TextButton confirm = kit::AddButton(popUp.body, "Confirm", {}, kit::Tone::Green, ConfirmSize);
    view.confirmButton = &confirm.button;
    view.priceText = &confirm.label;
    return view;
}

SkinnableRewardButton& AddSkinnableRewardButton(SceneObject& parent, std::string name, Vec2 size) {
    const kit::TextButton parts = kit::AddButton(parent, std::move(name), {}, kit::Tone::Blue, size);
    // It would paint over the skin whenever the button is switched on or off.
    parts.button.onInteractableChanged.UnsubscribeAll(parts.look);

    auto& view = parts.root.Add<SkinnableRewardButton>();
    view.button = &parts.button;
    // The button's face is on the object around the content, hence the step up to the parent.
    view.image = &parts.content.Object().Parent()->Get<Image>();
    view.text = &parts.label;
    return view;
}

}  // namespace quenvald
