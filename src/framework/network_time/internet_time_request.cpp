#include "framework/network_time/internet_time_request.h"

#include "platform/app/application.h"
#include "platform/network/http.h"
#include "platform/network/http_date.h"
#include "platform/time/clock.h"

namespace quenvald {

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
    if (serverTime) _lastNowFetched = serverTime;
    _now = _lastNowFetched.value_or(Clock::LocalNow());
    OnDateTimeReceived.Raise(serverTime.has_value());
}

}  // namespace quenvald
