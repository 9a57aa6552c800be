/*
 * Builds a pop-up that stands for a payment sheet, shows a product on it and passes the player's
 * answer to the store. BuildPurchaseSheet wires the buttons to Confirm and Cancel. Both hide the
 * sheet and then tell the store, while Update hides it once the store is no longer purchasing.
 */
#include "platform/kit/purchase_sheet.h"

#include "platform/kit/kit.h"

namespace quenvald::kit {

void PurchaseSheet::Show(const ProductDescriptor& product) {
    // A product without a title is shown by its id, so the line is not left blank.
    productText->SetText(product.title.empty() ? product.productId : product.title);
    priceText->SetText(product.localizedPrice);
    Object().SetActive(true);
}

void PurchaseSheet::Confirm() {
    // Hidden before the store is told: if the answer led straight to another Show, hiding
    // afterwards would close the new sheet.
    Object().SetActive(false);
    _store->ConfirmPurchase();
}

void PurchaseSheet::Cancel() {
    Object().SetActive(false);
    _store->CancelPurchase();
}

void PurchaseSheet::Update() {
    if (!_store->IsPurchasing()) Object().SetActive(false);
}

PurchaseSheet& BuildPurchaseSheet(SceneObject& canvas, StoreStandIn& store) {
    const PopUp popUp = AddPopUp(canvas, "TestPurchase", {});
    popUp.title.SetText("Store");

    auto& sheet = popUp.root.Add<PurchaseSheet>(store);
    RectTransform& product = AsColumn(FillWidth(AddWell(popUp.body, "Product")), Gap::Small);
    sheet.productText = &AddParagraph(product, "ProductName", Style::Body.Sized(36));
    sheet.priceText = &AddLabel(product, "Price", Style::Display.Tinted(Palette::Gold));
    AddParagraph(popUp.body, "Notice", Style::Body.Tinted(Palette::Sky)).SetText("test purchase, no money is charged");

    RectTransform& answers = AddRow(popUp.body, "Answers", 12);
    const TextButton cancel = AddButton(answers, "CancelPurchase", {});
    cancel.label.SetText("Cancel");
    cancel.button.onClick.Subscribe(sheet, &PurchaseSheet::Cancel);
    // Closing the pop-up counts as a refusal, so the store gets an answer this way too.
    popUp.close.onClick.Subscribe(sheet, &PurchaseSheet::Cancel);

    const TextButton confirm = AddButton(answers, "ConfirmPurchase", {}, Tone::Green);
    confirm.label.SetText("Confirm");
    confirm.button.onClick.Subscribe(sheet, &PurchaseSheet::Confirm);
    return sheet;
}

}  // namespace quenvald::kit
