/*
 * Builds the platform's systems on the host's devices, runs them through a frame in a fixed order,
 * and takes them down again. RunFrame moves the game on, and Draw turns its state into a picture.
 * The focus, pause and quit calls carry the host's events to the components.
 */
#include "platform/app/application.h"

#include <stdexcept>
#include <utility>

#include "platform/audio/audio_mixer.h"
#include "platform/core/random.h"
#include "platform/graphics/graphics.h"
#include "platform/input/haptics.h"
#include "platform/kit/stand_in_screens.h"
#include "platform/network/http.h"
#include "platform/physics/physics.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"
#include "platform/sdk/sdks.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "platform/text/font.h"
#include "platform/text/glyph_cache.h"
#include "platform/tween/tweener.h"
#include "platform/ui/ui.h"

namespace quenvald {

Application* Application::current = nullptr;

Application::Claim::Claim(Application& application) {
    // The claim is the first member, so a second application throws before any of its systems
    // exist. As that claim was never completed, its destructor does not run and `current` still
    // points to the first.
    if (current) throw std::logic_error("another application is still running");
    current = &application;
}

Application::Claim::~Claim() {
    current = nullptr;
}

Application::Application(AppSettings appSettings, const Devices& hostDevices)
    : settings(std::move(appSettings)), devices(hostDevices), screen(settings.screen) {
    LoadFonts();
    random = std::make_unique<RandomStreams>(devices.entropy);
    // Made before the preferences and the SDKs, which both keep a reference to it.
    dataFolder = std::make_unique<DataFolder>(devices.files);
    preferences = std::make_unique<Preferences>(*dataFolder);
    sdks = std::make_unique<Sdks>(devices.sdkConditions, *dataFolder);
    haptics = std::make_unique<Haptics>(devices.vibrator);
    audio = std::make_unique<AudioMixer>(devices.audio, frameClock, settings.soundFolder);
    graphics = std::make_unique<Graphics>(settings.contentFolder + "/art");
    scheduler = std::make_unique<Scheduler>(frameClock);
    tweener = std::make_unique<Tweener>();
    physics = std::make_unique<Physics>();
    ui = std::make_unique<Ui>();
    world = std::make_unique<World>();
    _standInScreens = std::make_unique<kit::StandInScreens>(*sdks);
}

Application::~Application() {
    // Routines go before their owners, and objects before the systems that they use.
    scheduler->StopAll();
    world.reset();
}

void Application::RunFrame(float elapsedSeconds) {
    const int fixedSteps = frameClock.Advance(elapsedSeconds);

    devices.http.Poll();
    sdks->DeliverAnswers();
    haptics->Advance(frameClock.unscaledDelta);
    pointer.BeginFrame();
    ui->HandleInput(pointer);

    for (int step = 0; step < fixedSteps; ++step) {
        // Components run ahead of the physics in each step, so what they set here counts in that
        // same step.
        world->RunPhase(Phase::FixedUpdate);
        physics->Step();
    }

    world->StartComponents();
    world->RunPhase(Phase::Update);
    scheduler->ResumeDue();
    tweener->Advance(frameClock);

    world->RunPhase(Phase::Animate);
    world->RunPhase(Phase::LateUpdate);
    scheduler->ResumeAtEndOfFrame();

    scheduler->Sweep();
    // Doomed objects go before the requested scene loads, and the layout follows both, so Draw
    // shows what is left.
    world->DestroyDoomed();
    world->LoadRequestedScene();
    ui->LayOut();
    preferences->EndFrame(frameClock.unscaledDelta);
}

void Application::Draw() {
    graphics->BeginFrame(screen);
    graphics->DrawWorld();
    ui->Draw(graphics->drawList);
    RasterisePrewarmedText(graphics->atlas);
    graphics->EndFrame();
}

void Application::SetFocused(bool focused) {
    // A state reported twice is broadcast once. The flag changes first, so components that ask
    // IsFocused() get the new answer.
    if (std::exchange(_focused, focused) == focused) return;
    if (!focused) pointer.Cancel();
    world->Broadcast([focused](Component& component) { component.FocusChanged(focused); });
}

void Application::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    audio->SetMusicPaused(paused);
    world->Broadcast([paused](Component& component) { component.PauseChanged(paused); });
    // Saved after the broadcast, to include what components set in PauseChanged.
    if (paused) preferences->Save();
}

void Application::Quit() {
    if (std::exchange(_hasQuit, true)) return;
    // Components hear this while all objects still exist. Saving comes last, to keep what they
    // write while ending.
    world->Broadcast([](Component& component) { component.Quitting(); });
    world->DestroyEverything();
    preferences->Save();
}

void Application::ThrowNoneRunning() {
    throw std::logic_error("no application is running");
}

}  // namespace quenvald
