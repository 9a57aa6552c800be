/*
 * Runs short stretches of a real fight and checks what the player sees of the enemies: size, glow,
 * hit point bar, damage numbers, aim line, particles and pooled reuse. The fixture starts the
 * fight, a test places an enemy and changes it through DecrementHp, arrows or debuffs, and Step,
 * Wait or Within advance the frames before components or recorded vertices are read. Some looks
 * change inside the call and others only a frame or more later, so the steps between a change and
 * its check are part of what is tested. Loops clear the arena with ResetAll, and agents come from
 * a pool, so a reference kept across a reset may show the next enemy.
 */
#include <fmt/format.h>

#include "platform/effects/line_renderer.h"
#include "platform/effects/particle_emitter.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/material.h"
#include "platform/text/text_field.h"
#include "progression/catalog/game_data.h"
#include "run/enemies/behaviors/bounce.h"
#include "run/enemies/behaviors/shooter.h"
#include "run/enemies/behaviors/thwomp.h"
#include "run/enemies/debuffs/debuffs.h"
#include "run/enemies/presentation/enemy_aim_line.h"
#include "run/enemies/presentation/enemy_animation_controller.h"
#include "run/enemies/presentation/enemy_damage_text.h"
#include "run/enemies/presentation/enemy_hp_bar.h"
#include "run/enemies/presentation/hp_bar_renderer.h"
#include "run/enemies/presentation/random_ball_color.h"
#include "run/enemies/templates/enemy_template.h"
#include "support/fight_test.h"

namespace quenvald {
namespace {

class EnemyLooksTest : public FightTest {
protected:
    void SetUp() override {
        StartFight();
        // Some tests leave enemies loose for up to 90 simulated seconds, so the hero has to
        // outlast them.
        TheHero().SetGodMode(true);
    }

    // One that stays where it is put.
    Agent& Pin(std::string_view enemy, int hp, Vec2 position) {
        // Motion is switched off only after the spawn, so the agent starts like any other; its
        // attacks and looks are not touched here.
        Agent& agent = Spawn(enemy, hp, position);
        agent.motionEnabled = false;
        return agent;
    }

    // Steps frame by frame until the condition holds or the time is up, and returns whether it
    // holds. The condition is asked before each step and once more at the end, so it must bear
    // being called again after it was true. An EXPECT_FALSE around it therefore runs the whole
    // span.
    template <class Condition>
    bool Within(float seconds, Condition holds) {
        // Sixty frames make a second, so 0.2 s gives 12 steps at most, and none if the condition
        // holds at once.
        for (int frames = RoundToInt(seconds * 60); frames > 0 && !holds(); --frames) {
            Step();
        }
        return holds();
    }

    // The rim colour that the shader would get from the body's property block. The tests read its
    // alpha as the strength of the glow, with 0 for none.
    static Color GlowOf(const Agent& agent) {
        const PropertyBlock& block = agent.Object().Get<RandomBallColor>().enemyBody->GetPropertyBlock();
        return StandardShading({block, {}, {}}).rim;
    }

    // The pixels that the ink of all that is drawn of an enemy spans, from the screen's left edge and beyond.
    static std::pair<float, float> DrawnAcross(const Agent& agent) {
        const Camera& camera = *Camera::Main();
        const Vec2 screen = App().screen.size;
        // Three screens wide, so that nothing is cut at the edges.
        const Vec2 wide(screen.x * 3, screen.y);
        DrawList list;
        list.Reset(wide);
        // The view gets the same wide size as the list, so the real screen is the middle third of
        // the picture at an unchanged height.
        const DrawContext context{
            list, App().graphics->atlas,
            CameraView(camera.Object().Position(), camera.Object().Rotation(), camera.fieldOfView, wide)};
        for (Renderer* renderer : agent.Object().FindDescendant("Figure")->FindAllInChildren<Renderer>()) {
            if (renderer->IsActiveAndEnabled()) renderer->Draw(context);
        }
        // The span starts inside out, so that the first vertex on the screen sets both ends. If
        // nothing is drawn it stays that way, with the left end beyond the right one.
        std::pair across(wide.x, 0.0f);
        for (const DrawList::PackedVertex& vertex : list.Vertices()) {
            // Taking off one screen's width puts zero at the real left edge. On a screen 720 wide,
            // a vertex at 700 in the wide picture becomes -20, which is 20 pixels cut off.
            across.first = std::min(across.first, vertex.position.x - screen.x);
            across.second = std::max(across.second, vertex.position.x - screen.x);
        }
        return across;
    }

    // In world units, where an arrow would be aimed at it.
    static float DrawnMiddle(const Agent& agent) {
        // A span from 20 to 140 has its middle at pixel 80, which is turned back into a world x.
        // The y passed in does not matter, as only x is used.
        const auto [left, right] = DrawnAcross(agent);
        return Camera::Main()->ScreenToWorld(Vec2((left + right) / 2, 0)).x;
    }

    // The newest particle of the scene's emitter of this picture.
    static const Particle& Newest(Sprite picture) {
        // Relies on new particles being added at the end of an emitter's list. The result refers
        // into that list, so read or copy what you need before the next step.
        for (const ParticleEmitter* emitter : FindComponents<ParticleEmitter>()) {
            if (emitter->settings.sprite == picture && !emitter->Particles().empty()) {
                return emitter->Particles().back();
            }
        }
        throw std::runtime_error("no particle of " + picture.Path());
    }

    static std::vector<std::string> DamageNumbers() {
        std::vector<std::string> numbers;
        for (const EnemyDamageText* text : FindComponents<EnemyDamageText>()) {
            // Texts that have faded stay in the scene for reuse and are still found, so inactive
            // ones are left out.
            if (!text->IsActiveAndEnabled()) continue;
            const bool isCritical = text->textAnimator->CurrentClip() == EnemyDamageText::CriticalHitClip;
            // An exclamation mark is added here for a critical hit, told by the clip that plays;
            // it is not part of the shown text. Sorting then makes the result independent of the
            // order in which texts are found.
            numbers.push_back(text->damageText->Text() + (isCritical ? "!" : ""));
        }
        std::ranges::sort(numbers);
        return numbers;
    }
};

TEST_F(EnemyLooksTest, EveryEnemyLivesIsShotDownAndLeavesAnEmptyArena) {
    for (const AgentData* enemy : Catalog().assetManager.All<AgentData>()) {
        SCOPED_TRACE(enemy->name);
        Agent& agent = Spawn(enemy->name, 40, {180, 380}, {1, 0});
        Wait(5);
        CheckPictures();
        // Runs before every frame of Within. It takes whichever agent is first in the list, so
        // whatever an enemy leaves behind when it dies is shot down in turn. The count must be
        // checked first, since agents[0] needs an agent to be there.
        const auto chase = [&] {
            if (Agents().ActiveAgentCount() == 0) return true;
            // Held still, since this is no test of marksmanship.
            Agent& target = *Agents().agents[0];
            target.motionEnabled = false;
            target.Object().SetPosition({180, 250, 0});
            return false;
        };
        // The same x as the spot where chase holds its target, so that arrows flying straight up
        // meet it.
        Steer(180);
        EXPECT_TRUE(Within(90, chase));
        // The agent is dead by now but its object lives on in the pool, so it can still be asked
        // whether its shield is gone.
        EXPECT_FALSE(agent.hasGunShield);
        Release();
        Agents().ResetAll();
    }
    // Counted over the whole catalog, because one enemy need not make all of these sounds.
    for (const char* sound : {"enemy/bounce", "enemy/split", "enemy/death", "enemy/boss_death", "enemy/shield_break",
                              "enemy/shot", "weapon/blocked", "weapon/hit"}) {
        EXPECT_GT(audio.TimesPlayed(sound), 0) << sound;
    }
}

TEST_F(EnemyLooksTest, TheCatalogsEnemiesAreFair) {
    constexpr float HeroHeight = 60;
    constexpr float SmallestEnemy = 28;
    for (const AgentData* enemy : Catalog().assetManager.All<AgentData>()) {
        SCOPED_TRACE(enemy->name);
        // The cast to a reference throws if the template is of another kind, which fails the test.
        const auto& look = dynamic_cast<const EnemyTemplate&>(*enemy->agentTemplate);
        EXPECT_TRUE(enemy->attackPoint == 1 || enemy->attackPoint == 2);
        // Both ways round: a shield that blocks must be seen, and one that is seen must block.
        EXPECT_EQ(enemy->hasGunShield, look.Has(EnemyPart::Role::Shield));
        if (const auto* bounce = dynamic_cast<const BounceBehaviorData*>(enemy->motionBehaviorData)) {
            // The height reached from a launch speed v under gravity g is v * v / (2 * g). A speed
            // of 600 against a gravity of 1000 would rise 180, more than the 120 that twice the
            // hero's height asks for.
            const float rise = bounce->bounciness * bounce->bounciness / (2 * Catalog().gameData.gravity);
            EXPECT_GT(rise, 2 * HeroHeight);
            // Measured with the enemy at its full growth, so that even then its bounce ends below
            // the ceiling.
            EXPECT_LT(rise + look.size * look.growth, Arena::Height);
        }
        // An attack that its look does not know of would come without warning.
        for (const CustomBehaviorData* behavior : enemy->customBehaviors) {
            EXPECT_TRUE(look.isCrusher || !dynamic_cast<const ThwompBehaviorData*>(behavior));
            const auto* shooter = dynamic_cast<const ProjectileBehaviorData*>(behavior);
            if (!shooter) continue;
            EXPECT_TRUE(look.muzzle);
            const bool homes = dynamic_cast<const HomingProjectileMotionData*>(shooter->motionData);
            // A homing shot's speed counts per second and is scaled to one step, while the others'
            // is already per step. Either way a shot must move less than the smallest enemy's size
            // in a step.
            EXPECT_LT(shooter->motionData->speed * (homes ? FixedStep : 1), SmallestEnemy);
        }
    }
}

TEST_F(EnemyLooksTest, AHurtPuffcapSwellsWhileItsColliderKeepsItsSize) {
    Agent& puffcap = Pin("puffcap", 100, {180, 300});
    const auto& look = dynamic_cast<const EnemyTemplate&>(*puffcap.agentData->agentTemplate);
    ASSERT_GT(look.growth, 1.5f);
    const SceneObject& body = puffcap.Object().Get<RandomBallColor>().enemyBody->Object();
    // Lets the look settle after the spawn, so that the height taken below is the resting one.
    Wait(0.5f);
    const Vec2 colliderSize = puffcap.collider->WorldSize();
    const float height = body.WorldScale().y;
    // The point of the picture that stands on the ground.
    const Vec3 foot(180, 300 - look.size / 2, 0);
    // Kept in the body's own coordinates, so that turning it back into world space after the
    // swelling tells where the same point of the picture has gone.
    const Vec3 footOnBody = body.WorldToLocal(foot);

    // With 90 of 100 hit points gone it is expected at its full growth already, not only at the
    // point of death.
    puffcap.DecrementHp(90, false);
    Wait(0.5f);
    EXPECT_NEAR(body.WorldScale().y / height, look.growth, 0.05f);
    EXPECT_EQ(puffcap.collider->WorldSize(), colliderSize);
    EXPECT_NEAR(body.LocalToWorld(footOnBody).y, foot.y, 0.5f) << "it swells from where it meets the ground";
}

TEST_F(EnemyLooksTest, ALargeEnemyAtAWallIsSeenWholeWhileItsColliderStaysThere) {
    struct Case {
        const char* enemy;
        // Of its hit points, so that a grower swells to the full.
        float lost;
        bool atLeft;
    };
    const Case cases[] = {
        {"puffcap", 0.9f, true},
        {"puffcap", 0.9f, false},
        {"boss_meadow", 0, true},
        {"boss_meadow", 0, false},
    };
    for (const char* size : {"720x1280", "720x1680"}) {
        Play(std::string("size ") + size);
        for (const Case& test : cases) {
            SCOPED_TRACE(fmt::format("{} at the {} wall of {}", test.enemy, test.atLeft ? "left" : "right", size));
            Agent& agent = Pin(test.enemy, 1000, {180, 200});
            const Vec2 collider = agent.collider->WorldSize();
            // The collider just touches the wall: one that is 60 wide has its centre 30 from it.
            // This is why the enemy is spawned in the middle first, as its collider has to be
            // measured.
            const Vec3 place(test.atLeft ? collider.x / 2 : Arena::Width - collider.x / 2, 200, 0);
            agent.Object().SetPosition(place);
            // For the puffcap this is 900 of 1000 hit points, for the boss none. The wait gives
            // the swelling and the shift away from the wall time to finish.
            agent.DecrementHp(RoundToInt(1000 * test.lost), false);
            Wait(1);

            const auto [left, right] = DrawnAcross(agent);
            EXPECT_GE(left, -0.5f);
            EXPECT_LE(right, App().screen.size.x + 0.5f);
            EXPECT_EQ(agent.Object().Position(), place);
            EXPECT_EQ(agent.collider->WorldSize(), collider);
            // What a bullet hits is still on it, but for the clear margins of its pictures.
            constexpr float Margins = 8;
            const Camera& camera = *Camera::Main();
            EXPECT_LE(left, camera.WorldToScreen(place - Vec3(collider.x / 2, 0, 0)).x + Margins);
            EXPECT_GE(right, camera.WorldToScreen(place + Vec3(collider.x / 2, 0, 0)).x - Margins);
            // Half the radius is a quarter of the width, so 15 for a collider 60 wide. An arrow
            // aimed at the middle of the picture then still meets the collider.
            EXPECT_LE(std::abs(DrawnMiddle(agent) - place.x), collider.x / 4) << "within half its radius";

            // One more hit point makes sure that the bar is up, since it can reach further out
            // than the figure and must fit on the screen as well.
            agent.DecrementHp(1, false);
            Step(2);
            ASSERT_TRUE(agent.Object().FindDescendant("HpBar")->IsActiveInHierarchy());
            const auto [barLeft, barRight] = DrawnAcross(agent);
            EXPECT_GE(barLeft, -0.5f) << "with its hit points";
            EXPECT_LE(barRight, App().screen.size.x + 0.5f) << "with its hit points";
            Agents().ResetAll();
            Step(2);
        }
    }
}

TEST_F(EnemyLooksTest, ArrowsAimedAtTheMiddleOfASwollenEnemyAtAWallHitIt) {
    for (const char* size : {"720x1280", "720x1680"}) {
        Play(std::string("size ") + size);
        for (const bool atLeft : {true, false}) {
            SCOPED_TRACE(fmt::format("at the {} wall of {}", atLeft ? "left" : "right", size));
            Agent& puffcap = Pin("puffcap", 1000, {180, 200});
            const float radius = puffcap.collider->WorldSize().x / 2;
            puffcap.Object().SetPosition({atLeft ? radius : Arena::Width - radius, 200, 0});
            // Leaves exactly 100 hit points, so that anything below 100 later on means that an
            // arrow has struck.
            puffcap.DecrementHp(900, false);
            Wait(1);

            // Aims at the middle of the picture, as a player would, and not at the agent's
            // position, which has stayed at the wall.
            Steer(DrawnMiddle(puffcap));
            EXPECT_TRUE(Within(3, [&] { return puffcap.hp < 100; }));
            Release();
            Agents().ResetAll();
            Step(2);
        }
    }
}

TEST_F(EnemyLooksTest, ASwollenEnemysSparksAndBurstComeFromItsLook) {
    Agent& puffcap = Pin("puffcap", 1000, {20, 200});
    Step(2);
    // Copied at once, because the particle is gone or replaced by the time the burst is compared
    // with it.
    const float spawnRing = Newest("fx/ring").size;
    puffcap.DecrementHp(950, false);
    Wait(1);
    const SceneObject& body = puffcap.Object().Get<RandomBallColor>().enemyBody->Object();
    const float leant = DrawnMiddle(puffcap);
    ASSERT_GT(leant, puffcap.Object().Position().x + 5) << "it leans in from the wall";

    // Shoots from beneath the agent's own position, not from beneath its picture, so the spark has
    // to be moved over to where the enemy is seen.
    Steer(20);
    ASSERT_TRUE(Within(5, [&] { return puffcap.hp < 50; }));
    Release();
    const Particle& spark = Newest("fx/streak");
    EXPECT_NEAR(spark.position.x, leant, 10);
    EXPECT_LT(spark.position.y, body.Position().y) << "under its swollen body";

    Wait(1);
    // Taken before the killing blow, since a dead enemy's figure can no longer be relied on to be
    // drawn.
    const float before = DrawnMiddle(puffcap);
    puffcap.DecrementHp(100, false);
    // No step runs after the blow, so the ring must have been emitted within DecrementHp, while
    // the swollen look was still known.
    const Particle& ring = Newest("fx/ring");
    EXPECT_NEAR(ring.position.x, before, 2);
    EXPECT_NEAR(ring.position.y, body.Position().y, 10);
    EXPECT_GT(ring.size, spawnRing * 1.4f) << "as large as it has grown";
}

TEST_F(EnemyLooksTest, HitsOnOneEnemyInAFrameShowAsOneNumber) {
    Agent& first = Pin("bat", 500, {100, 300});
    Agent& second = Pin("bat", 500, {260, 300});
    first.DecrementHp(10, false);
    first.DecrementHp(10, true);
    first.DecrementHp(10, false);
    // Hits are held back while more may come in the same frame, so nothing shows yet.
    EXPECT_TRUE(DamageNumbers().empty());
    second.DecrementHp(7, false);
    // A hit on another enemy brings out the first one's sum at once: 10 + 10 + 10 is 30, and one
    // critical hit among them marks the whole number. The 7 waits in its place until the frame has
    // passed.
    EXPECT_EQ(DamageNumbers(), (std::vector<std::string>{"-30!"}));
    Step(2);
    EXPECT_EQ(DamageNumbers(), (std::vector<std::string>{"-30!", "-7"}));
    Wait(1.1f);
    EXPECT_TRUE(DamageNumbers().empty());

    first.DecrementHp(4, false);
    Step(2);
    EXPECT_TRUE(Reads("-4")) << "a text that has faded once shows again";
}

TEST_F(EnemyLooksTest, ANumberIsSeenWholeAllTheWayUpOverAnEnemyAtAWallOrAtTheTop) {
    struct Case {
        const char* where;
        Vec2 enemy;
        bool isCritical;
        // It has room enough where it is.
        bool staysNear = false;
    };
    const Case cases[] = {
        {"in the middle", {180, 250}, true, true},  {"at the left wall", {6, 250}, false},
        {"at the right wall", {354, 250}, true},    {"at the ceiling", {180, 520}, false},
        {"in the top left corner", {6, 520}, true},
    };
    // Where its number is drawn, in pixels.
    const auto drawnAt = [](const EnemyDamageText& text) {
        // Goes from the text's own space to the world and on to pixels. Only the size of the
        // arranged text is used, centred on the animator's object, so scaling and movement by the
        // animation are included.
        const Affine toScreen = Camera::Main()->View().PlaneToScreen(0) * text.textAnimator->Object().ToWorld();
        return toScreen.MapBounds(Rect::Around(Vec2(0), text.damageText->Arranged().bounds.Size()));
    };

    for (const char* size : {"720x1280", "720x1680"}) {
        Play(std::string("size ") + size);
        // A hundredth of a pixel is added on each side, so that rounding does not count as a cut.
        const Rect screen{Vec2(-0.01f), App().screen.size + 0.01f};
        for (const Case& hit : cases) {
            SCOPED_TRACE(std::string(hit.where) + " of " + size);
            // A wide number of five digits and a minus sign, on an enemy with enough hit points to
            // survive it.
            Pin("bat", 1000000, hit.enemy).DecrementHp(88888, hit.isCritical);
            Step(2);
            const auto shown = FindComponents<EnemyDamageText>();
            const auto text = std::ranges::find_if(
                shown, [](const EnemyDamageText* each) { return each->textAnimator->Object().IsActiveInHierarchy(); });
            ASSERT_NE(text, shown.end());
            if (hit.staysNear) {
                EXPECT_LE(glm::distance(Vec2((*text)->Object().Position()), hit.enemy), 20);
            }

            std::string cut;
            // Follows the number through its whole animation and stops at the first frame that
            // cuts it, or when the animation has switched its object off.
            for (int frame = 0; cut.empty() && (*text)->textAnimator->Object().IsActiveInHierarchy(); ++frame) {
                const Rect drawn = drawnAt(**text);
                // The part on the screen equals the whole only if nothing sticks out. A number
                // from -5 to 95 would be clipped to about 0 to 95 and so differ.
                if (drawn.Intersection(screen) != drawn) {
                    cut = fmt::format("at frame {}, from ({}, {}) to ({}, {})", frame, drawn.min.x, drawn.min.y,
                                      drawn.max.x, drawn.max.y);
                }
                Step();
            }
            EXPECT_EQ(cut, "");
            Agents().ResetAll();
            Wait(1);
        }
    }
}

TEST_F(EnemyLooksTest, TheBarStaysThroughARunOfHitsAndGoesSoonAfter) {
    Agent& bat = Pin("bat", 100, {100, 300});
    const HpBarRenderer& bar = *bat.Object().Get<EnemyHpBar>().hpBar;
    EXPECT_FALSE(bar.IsActiveAndEnabled());
    // The hits span 2.5 s, longer than the bar stays after a single one, so each hit has to start
    // its time afresh. They take 25 * 2 = 50 of 100 hit points, hence the fill of 0.5 below.
    for (int i = 0; i < 25; ++i) {
        bat.DecrementHp(2, false);
        Wait(0.1f);
        ASSERT_TRUE(bar.IsActiveAndEnabled()) << i;
    }
    EXPECT_FLOAT_EQ(bar.fill, 0.5f);
    // The flash trails behind the fill and shows what was just lost; it has caught up by the time
    // the bar goes.
    EXPECT_GT(bar.flash, bar.fill);
    Wait(1.4f);
    EXPECT_FALSE(bar.IsActiveAndEnabled());
    EXPECT_FLOAT_EQ(bar.flash, 0.5f);
}

TEST_F(EnemyLooksTest, FrostShowsAgainAfterLightningAndGoesWithTheThaw) {
    Agent& bat = Pin("bat", 100, {100, 300});
    const auto& colors = bat.Object().Get<RandomBallColor>();
    const std::array<Vec3, 2> reached{Vec3(10, 20, 0), Vec3(30, 40, 0)};
    bat.Object().Get<LightningDebuff>().Propagate(reached);
    const Vec3 own = bat.Object().Position();
    // One unbroken line: it returns to the struck enemy after each target, so two targets make
    // four points.
    EXPECT_EQ(bat.Object().Get<LineRenderer>().points, (std::vector{reached[0], own, reached[1], own}));

    // The frost begins while the lightning still flashes. The flash is expected to cover it first,
    // and the frost colour to appear once the flash has ended.
    bat.Object().Get<FrostDebuff>().Restart(1, false, 0.5f);
    Step(2);
    // The flash fades through its alpha, so only the colour itself is compared.
    EXPECT_EQ(GlowOf(bat).WithAlpha(1), colors.lightningFresnelColor);
    Wait(0.3f);
    EXPECT_TRUE(bat.Object().Get<LineRenderer>().points.empty());
    EXPECT_EQ(GlowOf(bat), colors.frozenFresnelColor);
    Wait(1);
    EXPECT_EQ(GlowOf(bat).a, 0);
}

// Chains that follow each other quickly keep the line and the glow on until their time after the last one.
TEST_F(EnemyLooksTest, AChainStruckAgainKeepsTheLineAndTheGlowFromItsOwnStrike) {
    Agent& bat = Pin("bat", 100, {100, 300});
    const auto& colors = bat.Object().Get<RandomBallColor>();
    const auto& line = bat.Object().Get<LineRenderer>();
    const std::array<Vec3, 1> reached{Vec3(10, 20, 0)};
    auto& lightning = bat.Object().Get<LightningDebuff>();
    lightning.Propagate(reached);
    Wait(0.08f);
    lightning.Propagate(reached);
    Wait(0.08f);
    // This is 0.16 s after the first strike, by when that one's flash would be over. Line and glow
    // are still there only if the second strike started their time again.
    EXPECT_FALSE(line.points.empty()) << "0.08 s after the second chain";
    EXPECT_EQ(GlowOf(bat).WithAlpha(1), colors.lightningFresnelColor);
    EXPECT_GT(GlowOf(bat).a, 0);
    Wait(0.1f);
    EXPECT_TRUE(line.points.empty());
    EXPECT_EQ(GlowOf(bat).a, 0) << "the flash is over 0.15 s after the second chain";
}

TEST_F(EnemyLooksTest, AnEnemyComesBackFromThePoolAsGoodAsNew) {
    for (const char* enemy : {"puffcap", "shellback"}) {
        SCOPED_TRACE(enemy);
        Agent& agent = Pin(enemy, 1000, {180, 200});
        const SceneObject& figure = *agent.Object().FindDescendant("Figure");
        agent.Highlight();
        Steer(180);
        // A shielded enemy loses no hit points until its shield is broken, so this takes the
        // shield off as well as wounding it.
        ASSERT_TRUE(Within(20, [&] { return agent.hp < 980; }));
        Release();
        // The arrow's hit has just widened the figure of the one without a shield, so there is a
        // scale for the reset to undo.
        EXPECT_EQ(figure.LocalScale().x > 1, !agent.agentData->hasGunShield);
        // Both debuffs are left running on purpose, so that the reset has to end them.
        agent.Object().Get<FlameDebuff>().Restart(1, 1, true, 0);
        agent.Object().Get<LightningDebuff>().PropagateHit();
        Agents().ResetAll();

        // The pool must hand out the very same object, or the checks below would look at an enemy
        // that never had a past life.
        ASSERT_EQ(&Pin(enemy, 1000, {40, 400}), &agent);
        Step(2);
        EXPECT_EQ(figure.LocalScale(), Vec3(1));
        EXPECT_EQ(GlowOf(agent).a, 0);
        EXPECT_FALSE(agent.Object().FindDescendant("LootHalo")->IsActiveSelf());
        const SceneObject* shield = agent.Object().FindDescendant("Shield");
        // An enemy built without a shield has no such object, which counts as not shown.
        EXPECT_EQ(shield && shield->IsActiveSelf(), agent.agentData->hasGunShield);
        // Read without a step in between, so the frost has to set the glow at once, with no
        // lightning left over to hide it.
        agent.Object().Get<FrostDebuff>().Restart(1, false, 0.5f);
        EXPECT_GT(GlowOf(agent).a, 0) << "the lightning of its last life is over";
        Agents().ResetAll();
    }
}

TEST_F(EnemyLooksTest, TheAimLineStaysOnTheSpotThatTheShotGoesTo) {
    Agent& gazer = Spawn("gazer", 100, {60, 400}, {1, 0});
    const LineRenderer& line = *gazer.Object().FindInChildren<EnemyAimLine>()->lineRender;
    const auto& shooter = gazer.Object().Get<ProjectileBehavior>();
    ASSERT_TRUE(Within(10, [&] { return shooter.State() == ProjectileSpawnState::Aim; }));
    EXPECT_FALSE(line.IsComponentEnabled());
    ASSERT_TRUE(Within(10, [&] { return shooter.State() == ProjectileSpawnState::Lock; }));
    Fight(0.5f, 20);
    EXPECT_TRUE(line.IsComponentEnabled());
    // The line's points are in its own object's space and must be turned into world space before
    // they are compared with the target.
    EXPECT_LT(glm::distance(line.Object().LocalToWorld(line.points[1]), shooter.targetPosition), 1);
    // Dying in the middle of a lock must hide the line at once, without waiting for a frame.
    gazer.DecrementHp(100, false);
    EXPECT_FALSE(line.IsComponentEnabled());
}

TEST_F(EnemyLooksTest, AStraightShotIsAnnounced) {
    Spawn("wasp", 100, {60, 400});
    ASSERT_TRUE(Within(10, [&] { return audio.TimesPlayed("enemy/aim_warning") == 1; }));
    // The two spans together say that the shot falls between 0.6 and 0.8 s after the warning. No
    // shot may have been heard before either, as the count runs from the start.
    EXPECT_FALSE(Within(0.6f, [&] { return audio.TimesPlayed("enemy/shot") > 0; }));
    EXPECT_TRUE(Within(0.2f, [&] { return audio.TimesPlayed("enemy/shot") > 0; }));
}

TEST_F(EnemyLooksTest, AnOwlHangsAtTheTopOfItsBounceAndThenFallsFromRest) {
    Agent& owl = Spawn("owl", 100, {60, 200});
    const auto& relay = owl.Object().Get<EnemyAnimationController>();
    ASSERT_TRUE(Within(10, [&] { return relay.overrideVelocity; }));
    const float top = owl.Object().Position().y;
    // Runs all 72 frames and passes only if the owl never strays more than 25 from the height at
    // which it began to hang.
    EXPECT_FALSE(Within(1.2f, [&] { return std::abs(owl.Object().Position().y - top) > 25; }));
    ASSERT_TRUE(Within(2, [&] { return !relay.overrideVelocity; }));
    // Read in the frame in which the hold ends. Speed kept from before the hang would throw the
    // owl up or down instead of letting it drop.
    EXPECT_EQ(owl.Object().Get<BounceBehavior>().velocityY, 0);
    EXPECT_TRUE(Within(2, [&] { return owl.Object().Position().y < 40; }));
}

}  // namespace
}  // namespace quenvald
