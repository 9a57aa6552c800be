#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace quenvald {

class ProductViewController;

// One row of the shop's offers.
class ProductRowController final : public Component {
public:
    // From left to right.
    std::vector<ProductViewController*> productViewControllers;
};

}  // namespace quenvald
