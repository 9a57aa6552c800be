#include "platform/graphics/window.h"

#include <string_view>
#include <utility>

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include "platform/core/errors.h"

namespace quenvald {
namespace {

constexpr int MinWidth = 180;
constexpr int MinHeight = 320;
// The rest is left to the title bar.
constexpr float UsableShareOfDesktop = 0.92f;

bool hasLoadedDriver = false;

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

GraphicsTier TierOfCurrentDevice() {
    const auto textOf = [](GLenum name) -> std::string_view {
        auto* getString = GlFunction<decltype(glGetString)>("glGetString");
        const GLubyte* text = getString ? getString(name) : nullptr;
        return text ? reinterpret_cast<const char*>(text) : "";
    };
    for (const std::string_view software : {"llvmpipe", "softpipe", "Software"}) {
        if (textOf(GL_RENDERER).find(software) != software.npos) return GraphicsTier::Low;
    }
    return textOf(GL_VERSION).starts_with("OpenGL ES") ? GraphicsTier::Medium : GraphicsTier::High;
}

Vec2 OpeningSize(const WindowSettings& settings) {
    SDL_Rect desktop;
    if (!settings.shrinkToDesktop || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return settings.size;
    return settings.size * std::min(1.0f, static_cast<float>(desktop.h) * UsableShareOfDesktop / settings.size.y);
}

}  // namespace

Window::VideoDriver::VideoDriver(bool offscreen) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events that an interrupt would be turned into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back on a driver that shows nothing. The player's environment still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    hasLoadedDriver = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw StartupError(fmt::format("there is no display to show the game on ({})", SDL_GetError()));
    }
}

Window::VideoDriver::~VideoDriver() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowSettings& settings)
    : _driver(settings.offscreen), _window(nullptr, SDL_DestroyWindow), _device(nullptr, SDL_DestroyRenderer) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

    // Samples must be asked for before the device can say what it is. In software they cost too much even when off.
    const bool isSampled =
        !settings.offscreen && TryOpen(settings, DefaultAntiAliasingSamples) && _tier != GraphicsTier::Low;
    if (!isSampled && !TryOpen(settings, 0)) {
        throw StartupError(fmt::format("cannot open a window with OpenGL ({})", SDL_GetError()));
    }
    if (settings.offscreen) return;

    SDL_SetWindowMinimumSize(_window.get(), MinWidth, MinHeight);
    if (settings.fullscreen) SDL_SetWindowFullscreen(_window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowWindow(_window.get());
}

bool Window::TryOpen(const WindowSettings& settings, int samples) {
    _device.reset();
    _window.reset();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const Vec2 size = OpeningSize(settings);
    _window.reset(SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x), RoundToInt(size.y),
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) return false;

    const Uint32 sync = settings.verticalSync && !settings.offscreen ? SDL_RENDERER_PRESENTVSYNC : 0;
    _device.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | sync));
    if (!_device) return false;
    _tier = TierOfCurrentDevice();
    return true;
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {width, height};
}

Vec2 Window::SizeInPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_device.get(), &width, &height);
    return {width, height};
}

void Window::SetIcon(Bitmap icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.Pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::SetAntiAliasing(bool on) {
    // Only desktop OpenGL has the switch.
    if (std::exchange(_isAntiAliased, on) == on || _tier != GraphicsTier::High) return;
    if (auto* set = GlFunction<decltype(glEnable)>(on ? "glEnable" : "glDisable")) set(GL_MULTISAMPLE);
}

}  // namespace quenvald

// LeakSanitizer asks this at exit. Graphics drivers keep memory for good and are unloaded before they can be told
// apart from us, so only a process that never loaded one is checked for leaks.
extern "C" int __lsan_is_turned_off() {  // NOLINT(bugprone-reserved-identifier)
    return quenvald::hasLoadedDriver ? 1 : 0;
}
