#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace quenvald {

class BoltRenderer;
class ParticleEmitter;

// The particles of all enemies, on a handful of emitters that belong to the scene: they outlive whoever caused them,
// and a crowd costs no more than their limits. A `size` is the width of that enemy or projectile.
class EnemyEffects final : public Component {
public:
    // The loaded scene's, made on first use.
    static EnemyEffects& OfScene();

    void Hit(Vec2 point, Color color);
    void Critical(Vec2 point);
    void Burst(Vec2 point, float size, Color color);
    void Ring(Vec2 point, float size, Color color);
    void Dust(Vec2 foot, float size);
    void Quake(Vec2 foot, float size, Color color);
    void Splinters(Vec2 point, int count, Color color);
    void Puff(Vec2 point, float size, Color color);
    void Flame(Vec2 point, float size);
    void Snowflake(Vec2 point);
    void Sparkle(Vec2 point, int count, Color color);
    void Bolt(Vec2 from, Vec2 to);

private:
    void AddEmitters();

    ParticleEmitter* _dust = nullptr;
    ParticleEmitter* _puffs = nullptr;
    ParticleEmitter* _rings = nullptr;
    ParticleEmitter* _drops = nullptr;
    ParticleEmitter* _splinters = nullptr;
    ParticleEmitter* _flames = nullptr;
    ParticleEmitter* _flakes = nullptr;
    ParticleEmitter* _sparkles = nullptr;
    ParticleEmitter* _streaks = nullptr;
    BoltRenderer* _bolts = nullptr;
};

}  // namespace quenvald
