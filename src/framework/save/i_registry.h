#pragma once

#include "platform/core/signal.h"

namespace quenvald {

// Something that changes the saved records. It raises OnChanged after each change, which is how the save manager knows
// that there is something to write.
class IRegistry {
public:
    virtual ~IRegistry() = default;

    Signal<> OnChanged;
};

}  // namespace quenvald
