#pragma once

#include <string>

namespace quenvald {

// One price in one currency.
struct CostInfo {
    std::string currencyId;
    int quantity = 0;

    bool operator==(const CostInfo&) const = default;
};

// An amount of one currency.
struct CurrencyInfo {
    std::string currencyId;
    int quantity = 0;

    bool operator==(const CurrencyInfo&) const = default;
};

// An amount of one gear item.
struct GearInfo {
    std::string gearId;
    int quantity = 0;

    bool operator==(const GearInfo&) const = default;
};

// How much of one stat a gear item gives.
struct StatAttribute {
    std::string statId;
    float statValue = 0;

    bool operator==(const StatAttribute&) const = default;
};

}  // namespace quenvald
