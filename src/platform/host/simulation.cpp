#include "platform/host/simulation.h"

#include <utility>

namespace quenvald {

Simulation::Simulation() = default;

Simulation::~Simulation() = default;

Application& Simulation::Launch(AppSettings settings) {
    _application.reset();
    _application =
        std::make_unique<Application>(std::move(settings), Devices{.audio = audio, .clock = clock, .entropy = entropy});
    return *_application;
}

void Simulation::Quit() {
    if (_application) _application->Quit();
    _application.reset();
}

void Simulation::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
        _application->RunFrame(FixedStep);
    }
}

void Simulation::Wait(float seconds) {
    Step(RoundToInt(seconds / FixedStep));
}

}  // namespace quenvald
