/*
 * Drives an application by hand on simulated devices, with a real folder or network swapped in on
 * request. Launch hands it the devices, and Step moves the clocks before each frame, so a frame
 * sees the time it stands for. Stepping, painting and the finger need a launched application.
 * Changing a device ends the running one first, because it may still be using the old device.
 */
#include "platform/host/simulation.h"

#include <utility>

#include "platform/graphics/display.h"
#include "platform/network/curl_http_client.h"
#include "platform/storage/disk_file_system.h"
#include "platform/ui/ui.h"

namespace quenvald {

Simulation::Simulation() = default;

Simulation::~Simulation() = default;

void Simulation::UseDataFolder(const std::string& path) {
    EndProcess();
    // Lets go of the old folder before the next is opened, so choosing the same one again never
    // puts two file systems on it.
    _realFiles.reset();
    _realFiles = std::make_unique<DiskFileSystem>(path);
}

void Simulation::UseRealNetwork() {
    EndProcess();
    _realHttp = MakeCurlHttpClient();
}

Application& Simulation::Launch(AppSettings settings) {
    EndProcess();
    const Devices devices{.audio = audio,
                          .clock = clock,
                          .elapsedClock = elapsedClock,
                          .entropy = entropy,
                          .files = _realFiles ? *_realFiles : files,
                          .sdkConditions = sdkConditions,
                          .http = _realHttp ? *_realHttp : http,
                          .browser = browser,
                          .vibrator = vibrator};
    _application = std::make_unique<Application>(std::move(settings), devices);
    return *_application;
}

void Simulation::Quit() {
    if (_application) _application->Quit();
    EndProcess();
}

void Simulation::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        AdvanceClocks(TimeSpan::FromSeconds(1.0 / 60));
        _application->RunFrame(FixedStep);
        if (afterEachFrame) afterEachFrame();
    }
}

void Simulation::Wait(float seconds) {
    Step(RoundToInt(seconds / FixedStep));
}

Display& Simulation::Paint() {
    const Vec2 size = _application->screen.size;
    // The display is kept between paints, and across launches, until the screen's size changes.
    if (!_display || _display->PictureSize() != size) {
        _display.reset();
        _display = std::make_unique<Display>(WindowSettings{.size = size, .offscreen = true});
    }
    _application->Draw();
    _display->Paint(*_application->graphics);
    return *_display;
}

void Simulation::Screenshot(const std::string& path) {
    Paint().SaveScreenshot(path);
}

void Simulation::AdvanceClocks(TimeSpan span) {
    clock.Advance(span);
    elapsedClock.Advance(span);
    http.serverClock.Advance(span);
}

void Simulation::EndProcess() {
    _application.reset();
    files.Restart();
}

void Simulation::Press(Vec2 place) {
    _application->pointer.Press(place * _application->screen.size);
    Step();
}

void Simulation::Move(Vec2 place) {
    _application->pointer.Move(place * _application->screen.size);
    Step();
}

void Simulation::Release() {
    _application->pointer.Release();
    Step();
}

void Simulation::TapAt(Vec2 place) {
    Press(place);
    Release();
}

bool Simulation::Tap(const SceneObject& object) {
    const std::optional<Vec2> point = _application->ui->Survey().TapPoint(object);
    // The survey answers in canvas units and the finger takes fractions: on a canvas of 360 by
    // 640, (90, 320) becomes (0.25, 0.5), which Press turns into (180, 640) on a screen of 720 by
    // 1280.
    if (point) TapAt(*point / _application->screen.CanvasSize());
    return point.has_value();
}

void Simulation::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Starts at 1 so that the last move lands on `to`. With the press and the release, 12 frames
    // of travel take 14.
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release();
}

}  // namespace quenvald
