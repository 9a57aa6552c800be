#pragma once

#include "platform/core/signal.h"
#include "platform/time/date_time.h"

namespace quenvald {

// A source of time that the player cannot set.
class INetworkTimeHandler {
public:
    virtual ~INetworkTimeHandler() = default;

    // Tells whether the request that has just ended brought a time.
    Signal<bool> OnDateTimeReceived;

    virtual DateTime Now() const = 0;
    virtual void RefreshTimeAsync() = 0;
    virtual void PauseChanged(bool paused) = 0;
};

}  // namespace quenvald
