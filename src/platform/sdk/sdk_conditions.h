#pragma once

#include <optional>
#include <string>

namespace quenvald {

// How the commercial services are doing today. All is well unless a test says otherwise.
struct SdkConditions {
    bool adsAvailable = true;
    bool storeInitializes = true;
    // While set, every purchase fails with this reason before the player is asked.
    std::optional<std::string> purchaseFailure;
};

}  // namespace quenvald
