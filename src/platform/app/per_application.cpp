/*
 * Hands out slot numbers that last for the process, and finds each slot in the running
 * application.
 */
#include "platform/app/per_application.h"

#include "platform/app/application.h"

namespace quenvald {

std::size_t ReserveApplicationSlot() {
    static std::size_t reserved = 0;
    return reserved++;
}

std::shared_ptr<void>& ApplicationSlot(std::size_t slot) {
    auto& slots = App().slots;
    // Numbers outlast applications, so a new one may be asked for slot 5 while its list is empty.
    if (slot >= slots.size()) slots.resize(slot + 1);
    return slots[slot];
}

}  // namespace quenvald
