/*
 * Runs emitters through simulated time and looks at the particles they hold. Each test builds its
 * emitters from a few settings, lets frames pass with Step or Wait, and then compares counts,
 * positions or whether anything is still alive.
 */
#include "platform/core/random.h"
#include "platform/effects/particle_emitter.h"
#include "platform/effects/ui_particles.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

class ParticleTest : public SceneTest {
protected:
    static ParticleEmitter& NewEmitter(ParticleSettings settings) {
        return NewObject().Add<ParticleEmitter>(std::move(settings));
    }
};

// Bursts of 2 at 0, 0.3, 0.6 and 0.9 seconds make 8. A rate of 25 over half a second gives 12
// whole particles, and with the burst of 3 that is 15.
TEST_F(ParticleTest, EmitsOnItsScheduleAndLeavesTheRulesRandomNumbersAlone) {
    const struct {
        ParticleSettings settings;
        std::size_t emitted;
        bool stillPlaying;
    } cases[] = {
        {{.burst = 7}, 7, false},
        {{.burst = 2, .burstInterval = 0.3f}, 8, true},
        {{.rate = 20.5f}, 20, true},
        {{.burst = 3, .rate = 25, .duration = 0.5f}, 15, false},
        {{.rate = 1000, .maxParticles = 40}, 40, true},
    };
    const RandomGenerator rules = Random::Global();
    for (auto [settings, emitted, stillPlaying] : cases) {
        // Longer than the wait of one second, so no particle dies before it is counted.
        settings.lifetime = 10;
        ParticleEmitter& emitter = NewEmitter(settings);
        emitter.Play();
        Wait(1);
        EXPECT_EQ(emitter.Particles().size(), emitted);
        EXPECT_EQ(emitter.IsPlaying(), stillPlaying) << emitted;
    }
    EXPECT_EQ(Random::Global(), rules);
}

// The emitter is moved after it is switched on, as happens when an object is taken from a pool and
// then placed. Nothing may be left from before or be emitted at the old position.
TEST_F(ParticleTest, APooledEmitterStartsAfreshWhereItIsPutAfterBeingSwitchedOn) {
    ParticleEmitter& emitter = NewEmitter({.playOnEnable = true, .burst = 2, .rate = 300});
    Step(5);
    emitter.Object().SetActive(false);
    emitter.Object().SetActive(true);
    emitter.Object().SetPosition({100, 50, 0});
    Step();

    ASSERT_FALSE(emitter.Particles().empty());
    for (const Particle& particle : emitter.Particles()) {
        EXPECT_EQ(particle.position, Vec2(100, 50));
    }
}

TEST_F(ParticleTest, ABurstAtAPointTakesItsOwnCountTurnScaleAndTint) {
    for (const ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
        ParticleEmitter& emitter = NewEmitter({.burst = 5, .lifetime = 1, .spread = 0, .speed = 10, .space = space});
        emitter.Object().SetPosition({30, 0, 0});
        emitter.BurstAt({100, 50}, {.count = 1, .tint = Black, .scale = 2, .turn = -90});
        Wait(0.5f);

        ASSERT_EQ(emitter.Particles().size(), 1);
        const Particle& particle = emitter.Particles().front();
        // Speed 10 doubled by the scale covers 10 units in half a second, and the turn of -90
        // points it along x: 100 + 10 = 110. In local space the point moves with the object, which
        // is at 30 when the burst is made, so 80 is expected.
        EXPECT_LT(glm::distance(particle.position, Vec2(space == ParticleSpace::World ? 110 : 80, 50)), 0.01f);
        EXPECT_NEAR(particle.size, 20, 0.01f);
        EXPECT_EQ(particle.color, Black);
    }
}

TEST_F(ParticleTest, APauseHoldsOnlyTheWorldsScaledParticles) {
    ParticleEmitter& scaled = NewEmitter({});
    ParticleEmitter& unscaled = NewEmitter({.unscaledTime = true});
    auto& confetti = NewObject().Add<UiParticles>();
    scaled.Emit(1);
    unscaled.Emit(1);
    confetti.Emit(1);
    Time::SetScale(0);
    Wait(1);

    EXPECT_TRUE(scaled.IsAlive());
    EXPECT_FALSE(unscaled.IsAlive());
    EXPECT_FALSE(confetti.IsAlive());
}

}  // namespace
}  // namespace quenvald
