#pragma once

#include <string>
#include <vector>

#include "platform/network/http.h"
#include "platform/time/clock.h"

namespace quenvald {

// A network with one server behind every address, which answers on the next frame with the date on its own clock.
class SimulatedHttpClient final : public IHttpClient {
public:
    void Get(const std::string& url, float timeoutSeconds, Completion onComplete) override;
    void Poll() override;

    SimulatedClock serverClock;
    // While off, every request fails.
    bool online = true;
    int requestCount = 0;

private:
    struct Request {
        std::string url;
        Completion onComplete;
    };

    HttpResponse Answer(const std::string& url) const;

    std::vector<Request> _waiting;
};

}  // namespace quenvald
