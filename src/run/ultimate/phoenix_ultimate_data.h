#pragma once

#include "progression/catalog/ultimate_data.h"

namespace quenvald {

class CameraShakeData;
class PhoenixTemplate;

// A flaming bird that flies up the screen and burns every enemy that it touches.
class PhoenixUltimateData final : public UltimateData {
public:
    // Of the hero's attack, for the one blow that each enemy takes.
    float damagePerTickMultiplier = 1;
    // In world units a second.
    float speed = 1;
    const PhoenixTemplate* phoenixTemplate = nullptr;
    bool spawnOnPlayer = false;
    const SlowMotionData* onHitSlowMotionData = nullptr;
    const CameraShakeData* onHitCameraShakeData = nullptr;

    std::string PrimaryStatLabel() const override;
    void ActivateUltimateSequence() const override;
    IUltimate& SpawnUltimate(Hero& hero) const override;
    void Prewarm() const override;
    void TriggerOnAgentHitSlowMotion() const;

    void Read(RecordReader& in) override;
};

}  // namespace quenvald
