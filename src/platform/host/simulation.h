#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/app/application.h"
#include "platform/audio/simulated_audio_device.h"
#include "platform/core/random.h"
#include "platform/input/vibrator.h"
#include "platform/network/browser.h"
#include "platform/network/simulated_http_client.h"
#include "platform/sdk/sdk_conditions.h"
#include "platform/storage/memory_file_system.h"
#include "platform/time/clock.h"

namespace quenvald {

class Display;
class SceneObject;

// A machine that exists only in memory, for tests and play-throughs: no window, and time passes only when it is told
// to, by exactly 1/60 s a frame. Its devices outlast the application, so the game can be stopped and started again.
class Simulation {
public:
    Simulation();
    ~Simulation();

    // Keeps the data in a real folder instead of `files`. Call it before Launch(). Throws a StartupError when the
    // folder cannot be used.
    void UseDataFolder(const std::string& path);
    // Sends requests over the real network instead of `http`. Call it before Launch().
    void UseRealNetwork();

    // Starts an application. One that is still running dies first without a word, as in a crash.
    Application& Launch(AppSettings settings = {});
    // Ends the application as a player would.
    void Quit();

    void Step(int frames = 1);
    void Wait(float seconds);
    // Moves the device's clock, its elapsed time and the server's clock on together, without running a frame. Time
    // that passes in the background is passed here too, since the elapsed clock counts the device's sleep.
    void AdvanceClocks(TimeSpan span);

    // Draws the present state on an offscreen display of the screen's size, which is made on first need.
    Display& Paint();
    // Paints, and writes a PNG file.
    void Screenshot(const std::string& path);

    // The finger, in fractions of the screen from its lower left. Each takes one frame.
    void Press(Vec2 place);
    void Move(Vec2 place);
    void Release();
    void TapAt(Vec2 place);
    // Through the real hit test. Answers false, without touching the screen, when the object is hidden or covered.
    bool Tap(const SceneObject& object);
    // Presses, travels at an even speed and lets go while still moving.
    void Drag(Vec2 from, Vec2 to, int frames = 12);

    // For watching frames that someone else runs, such as the bot.
    std::function<void()> afterEachFrame;

    SimulatedAudioDevice audio;
    SimulatedClock clock;
    SimulatedElapsedClock elapsedClock;
    RandomGenerator entropy;
    MemoryFileSystem files;
    SdkConditions sdkConditions;
    SimulatedHttpClient http;
    SimulatedBrowser browser;
    SimulatedVibrator vibrator;

private:
    void EndProcess();

    std::unique_ptr<IFileSystem> _realFiles;
    std::unique_ptr<Display> _display;
    std::unique_ptr<IHttpClient> _realHttp;
    std::unique_ptr<Application> _application;
};

}  // namespace quenvald
