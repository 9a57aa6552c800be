#pragma once

#include <string>
#include <utility>
#include <vector>

#include "progression/catalog/amounts.h"

namespace quenvald {

// What a purchase really cost, in the order of payment.
class CostResult final {
public:
    const std::vector<CostInfo>& CostInfos() const { return _costInfos; }

    void Add(CostInfo cost) { _costInfos.push_back(std::move(cost)); }
    void Add(std::string currencyId, int quantity) { Add({std::move(currencyId), quantity}); }
    void Clear() { _costInfos.clear(); }

private:
    std::vector<CostInfo> _costInfos;
};

}  // namespace quenvald
