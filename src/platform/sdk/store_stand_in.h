#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "platform/sdk/store.h"

namespace quenvald {

class AnswerQueue;
struct SdkConditions;

// Stands in for the in-app store: it contacts nobody and charges nothing. It draws nothing itself: a presenter hears
// `OnPurchaseRequested`, asks the player and calls ConfirmPurchase() or CancelPurchase().
class StoreStandIn final : public IStore {
public:
    StoreStandIn(const SdkConditions& conditions, AnswerQueue& answers) : _conditions(conditions), _answers(answers) {}

    void Initialize(std::vector<ProductDescriptor> products) override;
    void RegisterDelegate(IPurchaseDelegate& delegate) override { _delegate = delegate; }
    ProductDescriptor Describe(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;

    bool IsPurchasing() const { return _requested.has_value(); }
    // Each does nothing when no purchase waits for the player.
    void ConfirmPurchase();
    void CancelPurchase();

    Signal<const ProductDescriptor&> OnPurchaseRequested;

private:
    const ProductDescriptor* Find(const std::string& productId) const;
    std::optional<std::string> ReasonToRefuse(const std::string& productId) const;
    void Fail(const std::string& productId, const std::string& reason);

    const SdkConditions& _conditions;
    AnswerQueue& _answers;
    Handle<IPurchaseDelegate> _delegate;
    std::vector<ProductDescriptor> _products;
    std::optional<std::string> _requested;
    bool _isReady = false;
};

}  // namespace quenvald
