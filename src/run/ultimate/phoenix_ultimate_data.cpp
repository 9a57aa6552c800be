/*
 * Links the phoenix's record to the fight. Activation shows the icon animation and starts slow
 * motion, SpawnUltimate makes the bird, and the bird calls back through
 * TriggerOnAgentHitSlowMotion at its first hit. Each bird keeps a pointer to this data, which must
 * therefore outlive it.
 */
#include "run/ultimate/phoenix_ultimate_data.h"

#include <fmt/core.h>

#include "framework/catalog/record_reader.h"
#include "progression/catalog/template_sorts.h"
#include "run/camera/camera_shake_controller.h"
#include "run/hero/hero.h"
#include "run/stats/hero_stats.h"
#include "run/time/slow_motion_controller.h"
#include "run/ultimate/phoenix_template.h"
#include "run/ultimate/ultimate_phoenix.h"

namespace quenvald {
namespace {

// A record without an episode, or a scene without a controller, simply gets no slow motion.
void StartSlowMotion(const SlowMotionData* episode) {
    if (!episode) return;
    if (auto* controller = FindComponent<SlowMotionController>()) controller->StartSlowMotion(*episode);
}

}  // namespace

std::string PhoenixUltimateData::PrimaryStatLabel() const {
    // A multiplier of 2.5 reads "2.5x".
    return fmt::format("{}x", damagePerTickMultiplier);
}

void PhoenixUltimateData::ActivateUltimateSequence() const {
    Instantiate(iconAnimationTemplate->Recipe());
    StartSlowMotion(slowMotionData);
}

void PhoenixUltimateData::Prewarm() const {
    UltimateData::Prewarm();
    phoenixTemplate->Prewarm();
}

IUltimate& PhoenixUltimateData::SpawnUltimate(Hero& hero) const {
    SceneObject& object = Instantiate(phoenixTemplate->Recipe());
    object.SetPosition(spawnOnPlayer ? hero.BulletSpawnPointPosition() : sceneCenter);
    auto& phoenix = object.Get<UltimatePhoenix>();
    // The attack power is taken once, so a later change to the hero's stats does not reach this
    // bird. The call must precede the bird's first Update, which reads the data it stores.
    phoenix.Initialize(*this, static_cast<float>(hero.stats->attackPower));
    return phoenix;
}

void PhoenixUltimateData::TriggerOnAgentHitSlowMotion() const {
    StartSlowMotion(onHitSlowMotionData);
}

void PhoenixUltimateData::Read(RecordReader& in) {
    UltimateData::Read(in);
    in.Field("damagePerTickMultiplier", damagePerTickMultiplier).AtLeast(0);
    in.Field("speed", speed).Above(0);
    in.Field("phoenixTemplate", phoenixTemplate).Required();
    in.Field("spawnOnPlayer", spawnOnPlayer);
    in.Field("onHitSlowMotionData", onHitSlowMotionData);
    in.Field("onHitCameraShakeData", onHitCameraShakeData).Required();
}

}  // namespace quenvald
