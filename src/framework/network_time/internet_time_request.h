#pragma once

#include <optional>
#include <string>

#include "framework/network_time/network_time_handler.h"

namespace quenvald {

struct HttpResponse;

// Reads the time off the date header of any web server's answer. Requests may overlap, and the last to end wins. After
// a failure the time is the last one received, or else the device's local time.
class InternetTimeRequest final : public INetworkTimeHandler, public Trackable {
public:
    static constexpr float Timeout = 3;

    // With an empty address every request fails without reaching the network.
    explicit InternetTimeRequest(std::string url) : _url(std::move(url)) {}

    DateTime Now() const override { return _now; }
    void RefreshTimeAsync() override;
    void PauseChanged(bool /*paused*/) override { RefreshTimeAsync(); }

private:
    void OnResponse(const HttpResponse& response);
    void Finish(std::optional<DateTime> serverTime);

    std::string _url;
    DateTime _now;
    std::optional<DateTime> _lastNowFetched;
};

}  // namespace quenvald
