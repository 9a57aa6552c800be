#pragma once

#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace quenvald {

enum class ProductPayoutType { None, Other, Currency, Resource };

struct ProductPayoutDescriptor {
    ProductPayoutType type = ProductPayoutType::None;
    double quantity = 0;
    // For a currency, its id.
    std::string data;
};

struct ProductDescriptor {
    std::string productId;
    std::string title;
    std::string description;
    // "0.99"
    std::string price;
    // "USD"
    std::string currency;
    // "$0.99"
    std::string localizedPrice;
    std::vector<ProductPayoutDescriptor> payouts;
};

// The reasons that the store itself gives for a failed purchase.
namespace PurchaseFailure {

inline constexpr const char* UserCancelled = "UserCancelled";
inline constexpr const char* StoreUnavailable = "StoreUnavailable";
inline constexpr const char* UnknownProduct = "UnknownProduct";
inline constexpr const char* PurchaseInProgress = "PurchaseInProgress";

}  // namespace PurchaseFailure

// Hears the store's answers.
class IPurchaseDelegate : public Trackable {
public:
    virtual ~IPurchaseDelegate() = default;

    virtual void OnInitializeSuccess() = 0;
    virtual void OnInitializeFailure() = 0;
    virtual void OnPurchaseComplete(const std::string& productId,
                                    const std::vector<ProductPayoutDescriptor>& payouts) = 0;
    virtual void OnPurchaseFailure(const std::string& productId, const std::string& reason) = 0;
};

// The in-app store. It answers the initialisation and each purchase exactly once, on a later frame, to the delegate
// that is registered by then.
class IStore {
public:
    virtual ~IStore() = default;

    virtual void Initialize(std::vector<ProductDescriptor> products) = 0;
    virtual void RegisterDelegate(IPurchaseDelegate& delegate) = 0;

    // An unknown product has its id and nothing else.
    virtual ProductDescriptor Describe(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId) = 0;
};

}  // namespace quenvald
