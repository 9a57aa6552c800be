/*
 * Gathers frames into windows, turns each full window into a rate, and lets Track compare that
 * rate with every threshold. Track adds up the time spent below a threshold and sets a lasting
 * flag, which GetLowestContinuousFPSDrop later reads. Construct fills the table and has to run
 * first, because without entries no drop is ever found.
 */
#include "run/camera/perf_monitor.h"

#include <chrono>
#include <thread>

#include "platform/time/time.h"

namespace quenvald {

void PerfMonitor::Construct() {
    using enum FPSDropThreshold;
    // The rising order matters: GetLowestContinuousFPSDrop returns the first flagged entry.
    _fpsDropData = {{FPS10, {}}, {FPS20, {}}, {FPS30, {}}, {FPS40, {}}, {FPS50, {}}, {FPS59, {}}};
}

void PerfMonitor::Started() {
    _timeToFPSTrackingStart = static_cast<float>(fpsTrackingStartDelay);
}

void PerfMonitor::Update() {
    const float deltaTime = Time::DeltaTime();
    // The frames of a pause take no time, so counting them would hide a drop.
    if (deltaTime <= 0) return;
    if (_timeToFPSTrackingStart > 0) {
        _timeToFPSTrackingStart -= deltaTime;
        return;
    }

    ++_frameCount;
    _totalDt += deltaTime;
    if (_totalDt <= UpdateRate) return;

    // For example, 28 frames in 0.91 seconds give about 30.8, which is below 40, 50 and 59 but not
    // below 30.
    _FPS = static_cast<float>(_frameCount) / _totalDt;
    for (auto& [threshold, state] : _fpsDropData) {
        Track(threshold, state);
    }
    _frameCount = 0;
    _totalDt -= UpdateRate;
}

void PerfMonitor::Track(FPSDropThreshold threshold, FPSDropTrackingState& state) const {
    // The exchange stores this window's verdict and yields the last one's, which tells a new drop
    // from one that goes on.
    const bool wasBelow = std::exchange(state.fpsDropDetected, _FPS < static_cast<float>(threshold));
    if (!state.fpsDropDetected) return;

    // A window at or above the threshold breaks the streak, so the next low one counts from its
    // own length. With windows of about 0.9 seconds and a limit of 6, the seventh low one in a row
    // sets the flag.
    state.timeBelowFPSThreshold = _totalDt + (wasBelow ? state.timeBelowFPSThreshold : 0);
    if (state.timeBelowFPSThreshold > lowFPSDurationThreshold) state.continuousFPSDropDetected = true;
}

std::optional<PerfMonitor::FPSDropThreshold> PerfMonitor::GetLowestContinuousFPSDrop() const {
    for (const auto& [threshold, state] : _fpsDropData) {
        if (state.continuousFPSDropDetected) return threshold;
    }
    return std::nullopt;
}

void PerfMonitor::SimulateFPSDrop(int msToSleepPerFrame) {
    StartRoutine(Stall(msToSleepPerFrame));
}

Routine PerfMonitor::Stall(int msToSleepPerFrame) const {
    // With the default limit of 6 this stalls for 7 seconds of scaled time, so a pause prolongs
    // it.
    for (float elapsed = 0; elapsed < lowFPSDurationThreshold + 1; elapsed += Time::DeltaTime()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(msToSleepPerFrame));
        co_await NextFrame;
    }
}

}  // namespace quenvald
