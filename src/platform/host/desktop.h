#pragma once

#include <functional>
#include <string>

#include "platform/app/application.h"
#include "platform/graphics/window.h"

namespace quenvald {

struct DesktopSettings {
    AppSettings app;
    WindowSettings window;
    // Empty for the user's own.
    std::string dataFolder;
};

// Runs one application in a real window, on the machine's real devices, until the window is closed or the process is
// asked to end. `start` is called once the application exists, and asks for its first scene.
void RunOnDesktop(const DesktopSettings& settings, const std::function<void()>& start);

}  // namespace quenvald
