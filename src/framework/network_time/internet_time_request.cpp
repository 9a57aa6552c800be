#include "framework/network_time/internet_time_request.h"

#include "platform/app/application.h"
#include "platform/network/http.h"
#include "platform/network/http_date.h"
#include "platform/time/clock.h"

namespace quenvald {

DateTime InternetTimeRequest::Now() const {
    if (!_lastNowFetched) return _deviceTime;
    return *_lastNowFetched + (Clock::SinceBoot() - _fetchedAt);
}

void InternetTimeRequest::RefreshTimeAsync() {
    App().devices.http.Get(_url, Timeout, {*this, &InternetTimeRequest::OnResponse});
}

// A good answer without a date says nothing about the time, so it changes nothing.
void InternetTimeRequest::OnResponse(const HttpResponse& response) {
    if (!response.Succeeded()) {
        Finish(std::nullopt);
    } else if (const std::optional<std::string> date = response.Header("date")) {
        Finish(ParseHttpDate(*date));
    }
}

void InternetTimeRequest::Finish(std::optional<DateTime> serverTime) {
    // The header counts whole seconds, so a good answer is mostly a little behind the time run on.
    if (serverTime && (!_lastNowFetched || *serverTime > Now())) {
        _lastNowFetched = serverTime;
        _fetchedAt = Clock::SinceBoot();
    }
    if (!_lastNowFetched) _deviceTime = Clock::LocalNow();
    OnDateTimeReceived.Raise(serverTime.has_value());
}

}  // namespace quenvald
