#pragma once

#include <memory>

#include "platform/network/http.h"

namespace quenvald {

// The real network. HTTPS is verified against the system's certificates. Destroying the client abandons the requests
// that are under way, without waiting for them and without completing them.
std::unique_ptr<IHttpClient> MakeCurlHttpClient();

}  // namespace quenvald
