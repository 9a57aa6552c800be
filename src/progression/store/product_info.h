#pragma once

#include <span>
#include <string>

namespace quenvald {

enum class ProductPayoutInfoType { Other = 0, Currency = 1, Resource = 2 };

// One thing that a product pays.
struct ProductPayoutInfo {
    // For a currency, its id.
    std::string id;
    double quantity = 0;
    ProductPayoutInfoType type = ProductPayoutInfoType::Other;
};

// A real-money product as the store describes it.
struct ProductInfo {
    std::string productId;
    std::string title;
    std::string description;
    std::string localizedPrice;
    // Good for as long as the purchase manager lives.
    std::span<const ProductPayoutInfo> payouts;
};

}  // namespace quenvald
