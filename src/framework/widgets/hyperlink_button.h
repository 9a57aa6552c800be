#pragma once

#include <string>

#include "platform/app/application.h"
#include "platform/network/browser.h"
#include "platform/scene/component.h"

namespace quenvald {

// Opens a web page in the system's browser, for a layout to bind to a button.
class HyperlinkButton final : public Component {
public:
    explicit HyperlinkButton(std::string address = {}) : url(std::move(address)) {}

    std::string url;

    void OpenURL() { App().devices.browser.Open(url); }
};

}  // namespace quenvald
