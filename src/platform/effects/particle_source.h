#pragma once

#include <span>
#include <vector>

#include "platform/effects/particle_settings.h"

namespace quenvald {

class Atlas;
class SceneObject;

struct Particle {
    Vec2 position{0};
    Vec2 velocity{0};
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
    Color color;
};

// What the world's and the interface's emitters have in common: it makes, moves and paints particles. They are only for
// show, so they draw on the cosmetic random numbers and never change a game's course.
class ParticleSource {
public:
    ParticleSettings settings;

    // Starts from the beginning. The burst comes late in the frame, so the emitter may still be put in place.
    void Play();
    // The particles that are out live on.
    void Stop() { _playing = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _playing; }
    // Whether there is, or will be, anything to see.
    bool IsAlive() const { return _playing || !_particles.empty(); }

    // At once, whether it is playing or not.
    void Emit(int count);
    // One burst around a point of the world, so that a single emitter can serve every hit in a scene.
    void BurstAt(Vec2 point, const BurstOptions& options = {});

    // Oldest first, in the space that the settings name.
    std::span<const Particle> Particles() const { return _particles; }

protected:
    ParticleSource(ParticleSettings initial, ParticleSpace usualSpace);
    ~ParticleSource() = default;

    virtual const SceneObject& Carrier() const = 0;

    void SwitchOn();
    void SwitchOff();
    void Advance(float seconds);
    // `pixelsPerUnit` is the density to rasterise the picture for.
    void Paint(DrawList& list, Atlas& atlas, const Affine& toPixels, float pixelsPerUnit, Color tint) const;
    bool IsLocal() const { return settings.space.value_or(_usualSpace) == ParticleSpace::Local; }

private:
    // From the emitter's own space to that of the particles.
    Affine Placement() const;
    void Spawn(int count, const Affine& placement, Color tint = White);
    void MoveParticles(float seconds);
    void EmitOnSchedule(float seconds);
    void EmitSteadily(float seconds, Affine placement);

    ParticleSpace _usualSpace;
    std::vector<Particle> _particles;
    float _largestSize = 0;

    bool _playing = false;
    float _playedFor = 0;
    float _untilBurst = 0;
    // The fraction of a particle that the rate has not yet paid out.
    float _owed = 0;
    std::optional<Vec2> _lastOrigin;
};

}  // namespace quenvald
