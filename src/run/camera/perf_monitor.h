#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace quenvald {

// Measures the frame rate in windows of scaled time, and remembers the rates that it stayed below for long.
class PerfMonitor final : public Component {
public:
    enum class FPSDropThreshold { FPS59 = 59, FPS50 = 50, FPS40 = 40, FPS30 = 30, FPS20 = 20, FPS10 = 10 };

    // Both in seconds.
    int fpsTrackingStartDelay = 0;
    float lowFPSDurationThreshold = 6;

    void Construct();

    float FPS() const { return _FPS; }
    std::optional<FPSDropThreshold> GetLowestContinuousFPSDrop() const;
    // A debugging aid: stalls every frame until the drop has had time to count as lasting.
    void SimulateFPSDrop(int msToSleepPerFrame);

    void Started() override;
    void Update() override;

private:
    struct FPSDropTrackingState {
        float timeBelowFPSThreshold = 0;
        bool fpsDropDetected = false;
        bool continuousFPSDropDetected = false;
    };

    static constexpr float UpdateRate = 0.9f;

    void Track(FPSDropThreshold threshold, FPSDropTrackingState& state) const;
    Routine Stall(int msToSleepPerFrame) const;

    int _frameCount = 0;
    float _totalDt = 0;
    float _FPS = 0;  // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
    float _timeToFPSTrackingStart = 0;
    // By rising threshold.
    std::vector<std::pair<FPSDropThreshold, FPSDropTrackingState>> _fpsDropData;
};

}  // namespace quenvald
