/*
 * Checks that an address is a web address before handing it to the system's browser or, in the
 * simulation, to a list.
 */
#include "platform/network/browser.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/network/http.h"

namespace quenvald {

bool Browser::Open(const std::string& url) {
    if (IsWebAddress(url)) return Show(url);
    Log::Warning("\"{}\" is not a web address and is not opened", url);
    return false;
}

bool SystemBrowser::Show(const std::string& url) {
    // SDL answers 0 for success, and SDL_GetError holds the reason otherwise.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("cannot open {}: {}", url, SDL_GetError());
    return false;
}

bool SimulatedBrowser::Show(const std::string& url) {
    opened.push_back(url);
    return true;
}

}  // namespace quenvald
