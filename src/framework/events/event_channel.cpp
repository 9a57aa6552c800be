/*
 * Ends a dispatch and, once the outermost one is over, sweeps out removed subscribers; sweeping
 * earlier would shift entries that an outer Dispatch still reads by position.
 */
#include "framework/events/event_channel.h"

#include <stdexcept>

namespace quenvald {

void EventChannel::CompleteDispatch() {
    if (--_dispatchCount < 0) throw std::logic_error("Dispatch count should never go below zero");
    if (_dispatchCount == 0) ApplyRemovals();
}

void EventChannel::ApplyRemovals() {
    if (!std::exchange(_hasPendingRemovals, false)) return;
    for (const auto& [key, list] : _callbackContainers) {
        list->Sweep();
    }
}

}  // namespace quenvald
