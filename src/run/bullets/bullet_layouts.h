#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/color.h"
#include "platform/graphics/sprite.h"
#include "progression/catalog/template_sorts.h"

namespace quenvald {

class Bullet;
class BulletManager;
class TrailRenderer;

// The manager with its ability manager and the sparks that all bullets share. The caller sets its other references.
BulletManager& AddBulletManager(SceneObject& parent);

// A bullet or a splash fragment of the hero. It is built below the bullet manager. Lengths are in world units.
class BulletTemplate final : public BulletTemplateAsset {
public:
    // It points upwards.
    Sprite sprite;
    // The point of the picture that hits, in fractions from its lower left.
    Vec2 pivot{0.5f};
    float radius = 6;
    // In degrees a second.
    float spin = 0;
    // A fragment has no trail, shows no element and leaves no glint.
    bool isFragment = false;
    Color trailColor;
    float trailWidth = 4;
    float trailSeconds = 0.1f;
    // With one, the bullet is seen and heard to burst at each impact.
    AudioClip burstSound;

    void Read(RecordReader& in) override;

private:
    void Build(SceneObject& root) const override;
    TrailRenderer& AddTrail(SceneObject& root) const;
    void AddElements(Bullet& bullet, TrailRenderer& trail) const;
    void BindSparks(Bullet& bullet) const;
};

}  // namespace quenvald
