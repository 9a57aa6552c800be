#pragma once

#include "platform/core/signal.h"

namespace quenvald {

// An ultimate that is under way. The hero starts to charge again when it says that it has finished.
class IUltimate {
public:
    Signal<IUltimate&> OnUltimateFinished;

protected:
    ~IUltimate() = default;
};

}  // namespace quenvald
