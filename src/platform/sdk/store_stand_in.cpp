/*
 * Plays a purchase through in two halves. Purchase() refuses it with a reason or remembers its id
 * in `_requested` and raises OnPurchaseRequested; ConfirmPurchase() or CancelPurchase() then ends
 * it. The delegate is called only from answers posted to the queue, each of which looks it up on
 * delivery.
 */
#include "platform/sdk/store_stand_in.h"

#include <algorithm>
#include <utility>

#include "platform/sdk/answer_queue.h"
#include "platform/sdk/sdk_conditions.h"

namespace quenvald {

void StoreStandIn::Initialize(std::vector<ProductDescriptor> products) {
    _products = std::move(products);
    _answers.Post([this] {
        // The condition is read on delivery, not when Initialize() is called, and counts even
        // without a delegate.
        _isReady = _conditions.storeInitializes;
        if (!_delegate) return;
        if (_isReady) {
            _delegate->OnInitializeSuccess();
        } else {
            _delegate->OnInitializeFailure();
        }
    });
}

ProductDescriptor StoreStandIn::Describe(const std::string& productId) const {
    const ProductDescriptor* product = Find(productId);
    return product ? *product : ProductDescriptor{.productId = productId};
}

void StoreStandIn::Purchase(const std::string& productId) {
    if (const std::optional<std::string> reason = ReasonToRefuse(productId)) {
        Fail(productId, *reason);
        return;
    }
    _requested = productId;
    OnPurchaseRequested.Raise(Describe(productId));
}

void StoreStandIn::ConfirmPurchase() {
    if (!_requested) return;
    // The product is copied into the answer, because `_requested` is reset before the queue
    // delivers it.
    _answers.Post([this, product = Describe(*_requested)] {
        if (_delegate) _delegate->OnPurchaseComplete(product.productId, product.payouts);
    });
    _requested.reset();
}

void StoreStandIn::CancelPurchase() {
    if (!_requested) return;
    Fail(*_requested, PurchaseFailure::UserCancelled);
    // Fail() receives a reference into `_requested`, so the reset has to come after it.
    _requested.reset();
}

const ProductDescriptor* StoreStandIn::Find(const std::string& productId) const {
    const auto found = std::ranges::find(_products, productId, &ProductDescriptor::productId);
    return found == _products.end() ? nullptr : &*found;
}

// The first reason that applies wins: before the store is ready, even an unknown id gives
// StoreUnavailable. An empty result lets the purchase go ahead.
std::optional<std::string> StoreStandIn::ReasonToRefuse(const std::string& productId) const {
    if (!_isReady) return PurchaseFailure::StoreUnavailable;
    if (!Find(productId)) return PurchaseFailure::UnknownProduct;
    if (IsPurchasing()) return PurchaseFailure::PurchaseInProgress;
    return _conditions.purchaseFailure;
}

void StoreStandIn::Fail(const std::string& productId, const std::string& reason) {
    _answers.Post([this, productId, reason] {
        if (_delegate) _delegate->OnPurchaseFailure(productId, reason);
    });
}

}  // namespace quenvald
