/*
 * Plays an episode as one tween sequence that moves the fight's time scale through GameTime: ease
 * in, hold, ease out.
 */
#include "run/time/slow_motion_controller.h"

#include "platform/time/time.h"
#include "progression/catalog/ultimate_data.h"
#include "run/time/game_time.h"

namespace quenvald {

void SlowMotionController::Created() {
    SetTweensUnscaledByDefault(true);
}

void SlowMotionController::Destroyed() {
    // Killed before the resets, since a tween still running could write the time scale again after
    // them.
    _sequence.Kill();
    GameTime::Reset();
    Time::SetScale(1);
}

void SlowMotionController::StartSlowMotion(const SlowMotionData& slowMotionData) {
    const SlowMotionData& data = slowMotionData;
    _sequence.Complete();
    _sequence = StartSequence(*this);
    _sequence.Append(TweenTimeScale(data.timeScale, data.enterDuration).SetEase(data.enterEase));
    // Without an exit the scale stays down until another episode or Destroyed changes it.
    if (data.infinite) return;

    _sequence.AppendInterval(data.duration);
    _sequence.Append(TweenTimeScale(data.exitTimeScale, data.exitDuration).SetEase(data.exitEase));
}

Tween SlowMotionController::TweenTimeScale(float to, float seconds) {
    return TweenValue(*this, &GameTime::TimeScale, &GameTime::ChangeTimeScale, to, seconds);
}

}  // namespace quenvald
