#pragma once

#include <optional>
#include <string>

#include "framework/network_time/network_time_handler.h"

namespace quenvald {

struct HttpResponse;

// Reads the time off the date header of any web server's answer. Between answers the time runs on by the device's
// elapsed time, sleep included, so it is right the moment the game comes back from the background. An answer older
// than that (a cached page, or a slow request that ends after a later one) does not turn it back. After a failure the
// time is the last one received, run on, or else the device's local time.
class InternetTimeRequest final : public INetworkTimeHandler, public Trackable {
public:
    static constexpr float Timeout = 3;

    // With an empty address every request fails without reaching the network.
    explicit InternetTimeRequest(std::string url) : _url(std::move(url)) {}

    DateTime Now() const override;
    void RefreshTimeAsync() override;
    void PauseChanged(bool /*paused*/) override { RefreshTimeAsync(); }

private:
    void OnResponse(const HttpResponse& response);
    void Finish(std::optional<DateTime> serverTime);

    std::string _url;
    // Until the first answer with a time.
    DateTime _deviceTime;
    std::optional<DateTime> _lastNowFetched;
    // The device's elapsed time when that answer came.
    TimeSpan _fetchedAt;
};

}  // namespace quenvald
