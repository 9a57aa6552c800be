/*
 * Runs the application against the machine's real devices. Each pass of the loop waits for the
 * frame to fall due, handles the events that have piled up, then, unless paused, runs the
 * application for the elapsed seconds, draws and presents. Signals and the window's close event
 * meet in one flag, which the loop tests between passes, so both end in the same Quit. Pointer
 * positions are turned from window to picture coordinates before the application sees them.
 */
#include "platform/host/desktop.h"

#include <csignal>

#include <SDL.h>

#include "platform/audio/sdl_audio_device.h"
#include "platform/core/random.h"
#include "platform/graphics/display.h"
#include "platform/graphics/graphics.h"
#include "platform/host/frame_pacer.h"
#include "platform/input/console_key.h"
#include "platform/input/vibrator.h"
#include "platform/network/browser.h"
#include "platform/network/curl_http_client.h"
#include "platform/sdk/sdk_conditions.h"
#include "platform/storage/disk_file_system.h"
#include "platform/time/clock.h"

namespace quenvald {
namespace {

// This is a type that a signal handler may write. Nothing sets it back to 0, so a request made
// during start-up still counts when Run begins.
volatile std::sig_atomic_t quitRequested = 0;

void CatchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { quitRequested = 1; });
    }
    // A closed pipe or a file size limit is a failed write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

// The real devices, the application on them, and the loop that feeds it the window's events.
class Desktop final {
public:
    explicit Desktop(const DesktopSettings& settings)
        : _files(settings.dataFolder.empty() ? DefaultDataFolder() : settings.dataFolder),
          _display(settings.window),
          _application(Complete(settings.app), {.audio = *_audio,
                                                .clock = _clock,
                                                .elapsedClock = _elapsedClock,
                                                .entropy = _entropy,
                                                .files = _files,
                                                .sdkConditions = _sdkConditions,
                                                .http = *_http,
                                                .browser = _browser,
                                                .vibrator = *_vibrator}) {
        // The tier is known only once the window is open, and is set here before `start` can ask
        // for a scene.
        _application.graphics->tier = _display.window.Tier();
        _display.window.SetIcon(Pictures().Rasterise("icons/app", 1));
    }

    void Run() {
        FramePacer pacer;
        while (!quitRequested) {
            const float elapsed = pacer.WaitForFrame(_application.targetFrameRate);
            for (SDL_Event event; SDL_PollEvent(&event);) {
                Handle(event);
            }
            // A paused application still waits and polls, so the event that lifts the pause can
            // arrive. The seconds of skipped passes are dropped, not saved up for the first frame
            // afterwards.
            if (!_application.IsPaused()) RunFrame(elapsed);
        }
        _application.Quit();
    }

private:
    AppSettings Complete(AppSettings settings) const {
        settings.systemLanguage = DetectSystemLanguage();
        // The window is already open, so the application begins with the picture's real size
        // instead of one corrected in the first frame.
        settings.screen.size = _display.PictureSize();
        return settings;
    }

    void RunFrame(float elapsed) {
        // Read anew for each frame, so resizing the window needs no event of its own.
        _application.screen.size = _display.PictureSize();
        _application.RunFrame(elapsed);
        Draw();
    }

    void Draw() {
        try {
            _application.Draw();
            _display.Paint(*_application.graphics);
            _display.Present();
        } catch (...) {
            // Drawing changes nothing in the game, so a missing picture need not cost the player any progress.
            _application.Quit();
            // Passed on, so that the failure still ends Run, after the application has quit.
            throw;
        }
    }

    // SDL reports the first finger on a touch screen as the mouse.
    void Handle(const SDL_Event& event) {
        Pointer& pointer = _application.pointer;
        switch (event.type) {
            case SDL_QUIT:
                // Only the loop's next test sees this: the events still queued are handled and,
                // unless paused, one more frame runs.
                quitRequested = 1;
                break;
            case SDL_WINDOWEVENT:
                Handle(event.window);
                break;
            case SDL_KEYDOWN:
                // Holding the key down sends repeats, which must not count as further presses.
                if (event.key.keysym.sym == SDLK_F1 && !event.key.repeat) ConsoleKey::Get().OnPressed.Raise();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) pointer.Press(InPicture(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) pointer.Release();
                break;
            case SDL_MOUSEMOTION:
                pointer.Move(InPicture(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                pointer.TurnWheel(event.wheel.preciseY, InPicture(event.wheel.mouseX, event.wheel.mouseY));
                break;
            default:
                break;
        }
    }

    // Losing focus is passed on as just that; minimising pauses the application, which makes Run
    // skip its frames. Being restored, maximised or shown lifts the pause.
    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _application.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                _application.SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                _application.SetPaused(false);
                break;
            default:
                break;
        }
    }

    Vec2 InPicture(int x, int y) const { return _display.WindowToPicture({x, y}); }

    // The data folder comes first: a second game must give up before it opens a window.
    DiskFileSystem _files;
    Display _display;
    std::unique_ptr<AudioDevice> _audio = OpenSdlAudioDevice();
    std::unique_ptr<IVibrator> _vibrator = OpenSystemVibrator();
    std::unique_ptr<IHttpClient> _http = MakeCurlHttpClient();
    SystemClock _clock;
    BootClock _elapsedClock;
    RandomGenerator _entropy = UnpredictableGenerator();
    SdkConditions _sdkConditions;
    SystemBrowser _browser;
    // Declared last, so it is built after the devices it is given and destroyed before them.
    Application _application;
};

}  // namespace

void RunOnDesktop(const DesktopSettings& settings, const std::function<void()>& start) {
    CatchSignals();
    // The click that brings the window forward is also a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    Desktop desktop(settings);
    start();
    desktop.Run();
}

}  // namespace quenvald
