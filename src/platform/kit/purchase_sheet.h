#pragma once

#include "platform/kit/labels.h"
#include "platform/sdk/store_stand_in.h"

namespace quenvald::kit {

// What appears in place of a real store's payment sheet: it names the product and its price, says that no money is
// charged, and passes the player's answer on.
class PurchaseSheet final : public Component {
public:
    explicit PurchaseSheet(StoreStandIn& store) : _store(&store) {}

    Label* productText = nullptr;
    Label* priceText = nullptr;

    void Show(const ProductDescriptor& product);
    void Confirm();
    void Cancel();

    void Update() override;

private:
    StoreStandIn* _store;
};

PurchaseSheet& BuildPurchaseSheet(SceneObject& canvas, StoreStandIn& store);

}  // namespace quenvald::kit
