#include "run/enemies/presentation/lightning_trail_vfx.h"

#include "platform/effects/line_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"
#include "run/enemies/debuffs/debuffs.h"
#include "run/enemies/presentation/enemy_effects.h"
#include "run/enemies/presentation/random_ball_color.h"

namespace quenvald {
namespace {

constexpr float TrailSeconds = 0.12f;
constexpr float FlashSeconds = 0.15f;
constexpr std::size_t UsualPointCount = 16;
// Within the tolerance of a timed wait.
constexpr double SoonEnough = 1e-4;

}  // namespace

void LightningTrailVfx::Flash() {
    randomBallColor->RestartLightningFlash(FlashSeconds);
}

void LightningTrailVfx::Created() {
    lightningLineRenderer->points.reserve(UsualPointCount);
    lightningDebuff->OnPropagate.Subscribe(*this, &LightningTrailVfx::ShowChain);
}

void LightningTrailVfx::Enabled() {
    // Switching off stopped the wait.
    _isShowing = false;
    ResetLine();
}

void LightningTrailVfx::ShowChain(std::span<const Vec3> destinations) {
    std::vector<Vec3>& points = lightningLineRenderer->points;
    points.clear();
    const Vec3 origin = Object().Position();
    for (const Vec3& destination : destinations) {
        points.push_back(destination);
        points.push_back(origin);
        // The line is the glow. The bolt inside it belongs to the scene, and so outlives an enemy that the hit kills.
        EnemyEffects::OfScene().Bolt(origin, destination);
    }
    lightningLineRenderer->SetComponentEnabled(true);
    _resetAt = Time::SinceStart() + TrailSeconds;
    if (!_isShowing) StartRoutine(ResetLineLater());
    Flash();
}

void LightningTrailVfx::ResetLine() {
    lightningLineRenderer->points.clear();
    lightningLineRenderer->SetComponentEnabled(false);
}

Routine LightningTrailVfx::ResetLineLater() {
    _isShowing = true;
    for (double left = TrailSeconds; left > SoonEnough; left = _resetAt - Time::SinceStart()) {
        co_await Seconds(static_cast<float>(left));
    }
    _isShowing = false;
    ResetLine();
}

}  // namespace quenvald
