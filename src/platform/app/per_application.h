#pragma once

#include <cstddef>
#include <memory>

namespace quenvald {

std::size_t ReserveApplicationSlot();
std::shared_ptr<void>& ApplicationSlot(std::size_t slot);

// The running application's one T, made on first use. It stands in for a global variable, and unlike one it starts
// afresh with every application.
template <class T>
T& PerApplication() {
    static const std::size_t slot = ReserveApplicationSlot();
    std::shared_ptr<void>& held = ApplicationSlot(slot);
    if (!held) held = std::make_shared<T>();
    return *static_cast<T*>(held.get());
}

}  // namespace quenvald
