#pragma once

#include "platform/tween/ease.h"
#include "progression/catalog/weapon_data.h"

namespace quenvald {

// Flies straight until it hits something or leaves the stage.
class ClassicBulletMotionTypeData final : public BulletMotionTypeData {
public:
    // In world units a frame. A step longer than the smallest enemy would jump over it.
    float velocity = 0;

    void Read(RecordReader& in) override;
};

// Flies straight to the stage's edge, and from there back to the hero.
class BoomerangBulletMotionTypeData final : public BulletMotionTypeData {
public:
    // In world units a frame.
    float velocity = 0;

    void Read(RecordReader& in) override;
};

// Is lobbed, falls back under gravity, and bursts when its time is up.
class PhysicsBulletMotionTypeData final : public BulletMotionTypeData {
public:
    float impulseVelocity = 0;
    // A heavier bullet flies the same arc faster.
    float mass = 0.6f;
    // Divides the gravity on a bullet that was not shot straight up.
    float spreadVerticalDamp = 0.5f;
    float spreadVelocityXMultiplier = 1;
    float bulletLifeTime = 1;

    void Read(RecordReader& in) override;
};

// A ring of weaker fragments around the place where a bullet stopped.
class SplashBulletImpactTypeData final : public BulletImpactTypeData {
public:
    const BulletTemplateAsset* fragmentTemplate = nullptr;
    int count = 3;
    float startAngle = 0;
    // How far each fragment travels, and in how many seconds.
    float radius = 0;
    float splashDuration = 0.8f;
    float attackMultiplier = 0.5f;
    bool canPierce = false;
    Ease splashEase = Ease::Linear;

    void Read(RecordReader& in) override;
};

}  // namespace quenvald
