/*
 * Queues requests in Get and answers them in Poll, from the network switch and server clock as
 * they are at that moment.
 */
#include "platform/network/simulated_http_client.h"

#include <utility>

#include "platform/network/http_date.h"

namespace quenvald {

void SimulatedHttpClient::Get(const std::string& url, float /*timeoutSeconds*/, Completion onComplete) {
    if (IsWebAddress(url)) ++requestCount;
    _waiting.push_back({url, std::move(onComplete)});
}

void SimulatedHttpClient::Poll() {
    // The list is emptied first, so a request made by a completion waits for the next Poll and
    // cannot disturb this loop.
    for (const Request& request : std::exchange(_waiting, {})) {
        request.onComplete(Answer(request.url));
    }
}

HttpResponse SimulatedHttpClient::Answer(const std::string& url) const {
    if (!IsWebAddress(url)) return {.error = "not a web address"};
    if (!online) return {.error = "the network is off"};
    return {.status = 204, .headers = {{"Date", FormatHttpDate(serverClock.now)}}};
}

}  // namespace quenvald
