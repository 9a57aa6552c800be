#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/build_info.h"
#include "platform/app/screen.h"
#include "platform/app/system_language.h"
#include "platform/input/pointer.h"
#include "platform/time/time.h"

namespace quenvald {

class AudioDevice;
class AudioMixer;
class Browser;
class DataFolder;
class Graphics;
class Haptics;
class IClock;
class IElapsedClock;
class IFileSystem;
class IHttpClient;
class IVibrator;
class Preferences;
class RandomGenerator;
class RandomStreams;
class Physics;
class Scheduler;
class Sdks;
class Tweener;
class Ui;
class World;
struct SdkConditions;

namespace kit {
class StandInScreens;
}

struct AppSettings {
    std::string contentFolder = BuildInfo::ContentFolder();
    std::string soundFolder = BuildInfo::SoundFolder();
    std::string version = BuildInfo::Version();
    // Any server whose answers carry a date will do. When empty, none is asked.
    std::string timeUrl = "https://connectivitycheck.gstatic.com/generate_204";
    SystemLanguage systemLanguage = SystemLanguage::English;
    Screen screen;
};

// The outside world. The host that runs the application owns all of it: real devices on a desktop, simulated ones in
// tests and play-throughs.
struct Devices {
    AudioDevice& audio;
    IClock& clock;
    const IElapsedClock& elapsedClock;
    // Where the random numbers of each run get their start.
    RandomGenerator& entropy;
    IFileSystem& files;
    const SdkConditions& sdkConditions;
    IHttpClient& http;
    Browser& browser;
    IVibrator& vibrator;
};

// One run of the game: every system of the platform, and the order in which a frame calls them. Only one is alive at
// a time, and all process-wide state ends with it.
class Application final {
    // Makes this the application that App() answers, before its systems are made and until they are gone.
    struct Claim {
        explicit Claim(Application& application);
        ~Claim();
    } _claim{*this};

public:
    Application(AppSettings appSettings, const Devices& hostDevices);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Everything in a frame but drawing.
    void RunFrame(float elapsedSeconds);
    // Fills the draw list, rasterising the pictures that are new. It needs no display, and changes nothing in the game.
    void Draw();

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsFocused() const { return _focused; }
    bool IsPaused() const { return _paused; }

    // Tells every component that the game is ending, then destroys every object. An application that dies without
    // this has crashed, as far as the game can tell.
    void Quit();

    const AppSettings settings;
    const Devices devices;
    Screen screen;
    FrameClock frameClock;
    Pointer pointer;
    int targetFrameRate = 60;
    // See PerApplication.
    std::vector<std::shared_ptr<void>> slots;

    std::unique_ptr<RandomStreams> random;
    std::unique_ptr<DataFolder> dataFolder;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Sdks> sdks;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<AudioMixer> audio;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Tweener> tweener;
    std::unique_ptr<Physics> physics;
    std::unique_ptr<Ui> ui;
    std::unique_ptr<World> world;

private:
    friend Application& App();

    static Application* current;
    [[noreturn]] static void ThrowNoneRunning();

    std::unique_ptr<kit::StandInScreens> _standInScreens;
    bool _focused = true;
    bool _paused = false;
    bool _hasQuit = false;
};

// Inline, as nearly everything asks for it, many times a frame.
inline Application& App() {
    if (!Application::current) Application::ThrowNoneRunning();
    return *Application::current;
}

}  // namespace quenvald
