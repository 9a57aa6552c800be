/*
 * Runs particles from birth to death. Play only resets the schedule; each Advance with time in it
 * moves and ages the particles that are out, drops the expired ones and then, while playing,
 * spawns bursts and a steady stream. The schedule, Emit and BurstAt all go through Spawn, which
 * keeps to the limit and records the largest size, and Paint has the picture rasterised for that
 * size. Positions are stored in the space that Placement maps to, so a change of space while
 * particles are out would misplace them.
 */
#include "platform/effects/particle_source.h"

#include "platform/core/random.h"
#include "platform/graphics/atlas.h"
#include "platform/scene/scene_object.h"

namespace quenvald {
namespace {

constexpr float Never = std::numeric_limits<float>::infinity();

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

Particle NewParticle(const ParticleSettings& settings, const Affine& placement) {
    RandomGenerator& random = Random::Cosmetic();
    const auto draw = [&](Between range) { return random.Range(range.min, range.max); };
    const auto centred = [&] { return random.Value() - 0.5f; };

    const Vec2 inArea = Vec2{centred(), centred()} * settings.area;
    const Vec2 heading = Heading(settings.direction + centred() * settings.spread);
    return {.position = placement.MapPoint(inArea + random.InsideCircle(settings.radius)),
            .velocity = placement.MapVector(heading * draw(settings.speed)),
            .size = draw(settings.size) * std::sqrt(std::abs(placement.Determinant())),
            .rotation = draw(settings.rotation),
            .spin = draw(settings.spin),
            .lifetime = draw(settings.lifetime),
            .color = settings.colors.empty() ? White : random.Pick(settings.colors)};
}

}  // namespace

ParticleSource::ParticleSource(ParticleSettings initial, ParticleSpace usualSpace)
    : settings(std::move(initial)), _usualSpace(usualSpace) {
    // The most that the rate keeps alive at once: 30 a second living up to 1.2 seconds make 36.
    // This only sizes the first allocation; the vector can still grow.
    const int steady = TruncateToInt(std::ceil(settings.rate * settings.lifetime.max));
    _particles.reserve(std::max(0, std::min(SaturatingAdd(steady, settings.burst), settings.maxParticles)));
}

void ParticleSource::Play() {
    _playing = true;
    _playedFor = 0;
    // At zero the burst is due on the next Advance that has time in it.
    _untilBurst = 0;
    _owed = 0;
    _lastOrigin.reset();
}

void ParticleSource::Emit(int count) {
    Spawn(count, Placement());
}

void ParticleSource::BurstAt(Vec2 point, const BurstOptions& options) {
    // The point is given in world space, but local particles are stored relative to the carrier.
    const Vec2 origin = IsLocal() ? Carrier().ToWorld().Inverse().MapPoint(point) : point;
    Spawn(options.count.value_or(settings.burst), Affine::From(origin, options.turn, Vec2(options.scale)),
          options.tint);
}

void ParticleSource::SwitchOn() {
    if (settings.playOnEnable) Play();
}

void ParticleSource::SwitchOff() {
    Stop();
    Clear();
}

void ParticleSource::Advance(float seconds) {
    if (seconds <= 0) return;
    // Moving comes first, so new particles are neither moved nor aged in the step that makes them.
    MoveParticles(seconds);
    if (_playing) EmitOnSchedule(seconds);
}

Affine ParticleSource::Placement() const {
    return IsLocal() ? Affine{} : Carrier().ToWorld();
}

void ParticleSource::Spawn(int count, const Affine& placement, Color tint) {
    // While particles are out the largest size only grows; an empty source starts again, so one
    // big burst does not raise the raster size for good.
    if (_particles.empty()) _largestSize = 0;
    for (int i = 0; i < count && std::ssize(_particles) < settings.maxParticles; ++i) {
        Particle& particle = _particles.emplace_back(NewParticle(settings, placement));
        particle.color = particle.color * tint;
        _largestSize = std::max(_largestSize, particle.size);
    }
}

void ParticleSource::MoveParticles(float seconds) {
    // Dividing, unlike subtracting a share, cannot reverse the velocity in a long step. With a
    // drag of 1, ten steps of 0.1 seconds keep 0.91 each, or 0.39 together.
    const float kept = 1 / (1 + settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity.y -= settings.gravity * seconds;
        particle.velocity *= kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // This keeps the order of the survivors, which Particles() promises to be oldest first.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSource::EmitOnSchedule(float seconds) {
    const Affine placement = Placement();
    if (_untilBurst <= 0) {
        Spawn(settings.burst, placement);
        // Adding instead of assigning carries an overshoot into the next interval, so bursts keep
        // their average pace. Without an interval the wait is infinite and the burst comes once
        // per Play.
        _untilBurst += settings.burstInterval > 0 ? settings.burstInterval : Never;
    }
    _untilBurst -= seconds;
    // The last step pays out only for the time left of the duration.
    EmitSteadily(std::min(seconds, settings.duration - _playedFor), placement);

    _playedFor += seconds;
    const bool moreToCome = settings.rate > 0 || settings.burstInterval > 0;
    // A lone burst ends the playing after its first step; from then on IsAlive depends on the
    // particles alone.
    _playing = moreToCome && _playedFor < settings.duration;
}

// Strews the frame's particles along the way that the emitter has come, so that a fast one leaves no clumps.
void ParticleSource::EmitSteadily(float seconds, Affine placement) {
    const Vec2 to = placement.origin;
    // The first step after Play has no earlier origin and starts where it ends, so no streak leads
    // from the place of the last run.
    const Vec2 from = std::exchange(_lastOrigin, to).value_or(to);

    // At 30 a second and 60 frames a second each frame adds 0.5, so a particle appears every other
    // frame.
    _owed += settings.rate * seconds;
    const int count = TruncateToInt(_owed);
    _owed -= static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Four particles land at a quarter, a half, three quarters and the end of the way; its
        // start belonged to the step before.
        placement.origin = Lerp(from, to, static_cast<float>(i + 1) / static_cast<float>(count));
        Spawn(1, placement);
    }
}

void ParticleSource::Paint(DrawList& list, Atlas& atlas, const Affine& toPixels, float pixelsPerUnit,
                           Color tint) const {
    if (_particles.empty()) return;
    // A height of 0 leaves the choice of raster size to the width alone.
    const AtlasRegion region = atlas.Get(settings.sprite, {_largestSize * pixelsPerUnit, 0});
    const Rect quad = Rect::Around({0, 0}, {1, region.size.y / region.size.x});

    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float size = particle.size * (settings.sizeOverLife.IsEmpty() ? 1 : settings.sizeOverLife.Evaluate(life));
        const Vec2 course = settings.faceMotion ? Normalized(particle.velocity) : Vec2(0);
        const Vec2 right = size * (course == Vec2(0) ? Heading(particle.rotation) : course);
        // The up axis is the right axis turned a quarter anticlockwise and equally long, so the
        // picture is scaled evenly.
        const Affine placement{right, {-right.y, right.x}, particle.position};
        const Color color = particle.color * settings.colorOverLife.Evaluate(life) * tint;
        list.AddQuad(region, quad, toPixels * placement, color, settings.blend);
    }
}

}  // namespace quenvald
