#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/delegate.h"

namespace quenvald {

struct HttpHeader {
    std::string name;
    std::string value;
};

// How a request ended. The game never needs a body, so none is kept.
struct HttpResponse {
    // 0 when no whole answer came, and then `error` says why.
    int status = 0;
    std::vector<HttpHeader> headers;
    std::string error;

    // An answer came, and its status is not one of the errors from 400 on. A redirection is not followed.
    bool Succeeded() const { return status > 0 && status < 400; }

    // The first value of a header, whatever the case of its name.
    std::optional<std::string> Header(std::string_view name) const;
};

// Asks web servers without ever making a frame wait.
class IHttpClient {
public:
    using Completion = Delegate<const HttpResponse&>;

    virtual ~IHttpClient() = default;

    // Completes exactly once, on a later frame. An address that is not a web address fails without a request.
    virtual void Get(const std::string& url, float timeoutSeconds, Completion onComplete) = 0;

    // Moves the requests on and completes those that have ended. The application calls it at the start of each frame.
    virtual void Poll() = 0;
};

// True for an http or https address with a host and without blanks or control characters.
bool IsWebAddress(std::string_view url);

}  // namespace quenvald
