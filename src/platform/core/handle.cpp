/*
 * Throws logic_error when a Handle that is null or expired is dereferenced.
 */
#include "platform/core/handle.h"

#include <stdexcept>

namespace quenvald {

void ThrowEmptyHandle() {
    throw std::logic_error("followed a handle whose object is gone");
}

}  // namespace quenvald
