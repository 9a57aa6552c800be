#pragma once

#include <memory>
#include <string>

#include "platform/app/screen.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/quality.h"

struct SDL_Renderer;
struct SDL_Window;

namespace quenvald {

struct WindowSettings {
    std::string title;
    // In the desktop's units, which on a dense display are larger than pixels.
    Vec2 size = ReferenceSize;
    bool fullscreen = false;
    // Makes it smaller, keeping its shape, where the desktop is not tall enough.
    bool shrinkToDesktop = false;
    // Makes presenting wait for the monitor.
    bool verticalSync = true;
    // Draws into memory, on a machine with or without a display.
    bool offscreen = false;
};

// A resizable window with an accelerated renderer. Throws a StartupError where there can be none.
class Window final {
public:
    explicit Window(const WindowSettings& settings);

    SDL_Renderer* Device() const { return _device.get(); }
    GraphicsTier Tier() const { return _tier; }

    Vec2 Size() const;
    Vec2 SizeInPixels() const;

    void SetIcon(Bitmap icon);
    // Has no effect without a graphics processor.
    void SetAntiAliasing(bool on);

private:
    // Keeps the video driver loaded until the window is gone.
    struct VideoDriver {
        explicit VideoDriver(bool offscreen);
        ~VideoDriver();
        VideoDriver(const VideoDriver&) = delete;
        VideoDriver& operator=(const VideoDriver&) = delete;
    } _driver;

    bool TryOpen(const WindowSettings& settings, int samples);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _device;
    GraphicsTier _tier = GraphicsTier::Low;
    bool _isAntiAliased = true;
};

}  // namespace quenvald
