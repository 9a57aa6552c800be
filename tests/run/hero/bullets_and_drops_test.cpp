/*
 * Fires bullets and drops coins in a running fight and checks where they end, whom they hurt and
 * what they look like when reused. Fire launches a bullet through the bullet manager and counts
 * its hits and impacts, Target sets up a still enemy with predictable damage, and the tests then
 * advance the frames and read positions, hit points and counters. Bullets return to a pool, so
 * several tests fire again and compare addresses to prove that they hold the same object. A
 * returned bullet can still be read, as its position stays where it ended until it is fired again.
 */
#include <set>
#include <stdexcept>

#include "platform/graphics/sprite_renderer.h"
#include "platform/time/time.h"
#include "run/arena/direction.h"
#include "run/arena/layers.h"
#include "run/bullets/bullet_impact.h"
#include "run/bullets/bullet_manager.h"
#include "run/bullets/bullet_type_data.h"
#include "run/drops/coin_drop.h"
#include "run/drops/visual_utilities.h"
#include "run/time/game_time.h"
#include "support/fight_test.h"

namespace quenvald {
namespace {

class BulletTest : public FightTest, public Trackable {
protected:
    static BulletManager& Bullets() { return *Context().bulletManager; }
    static bool AreAllPooled() { return Bullets().ActiveBullets().empty(); }

    // Of 10 attack points. Its hits and impacts are counted.
    Bullet& Fire(Vec2 from, float angle = 0, SceneObject* origin = nullptr) {
        // Angle 0 flies up, 90 to the left, -90 to the right and 180 down.
        Bullets().SpawnBullet({from, 0}, Direction::GetDirection(angle), 1, 10, origin);
        Bullet& bullet = *Bullets().ActiveBullets().back();
        // The counters belong to the latest shot. Subscriptions from an earlier use of the pooled
        // bullet are dropped as well, or one hit would be counted twice.
        hits = impacts = 0;
        bullet.OnHitTarget.UnsubscribeAll(*this);
        bullet.OnImpact.UnsubscribeAll(*this);
        bullet.OnHitTarget.Subscribe(*this, [this] { ++hits; });
        bullet.OnImpact.Subscribe(*this, [this] { ++impacts; });
        return bullet;
    }

    Agent& Target(Vec2 position) {
        // A chance below zero rules out critical hits, so a shot takes exactly 10 of the 100 hit
        // points.
        Stats().criticalHitChance = -1;
        Agent& agent = Spawn("slime_large", 100, position);
        agent.motionEnabled = false;
        return agent;
    }

    int hits = 0;
    int impacts = 0;
};

TEST_F(BulletTest, AnArrowStopsAtItsFirstEnemyUnlessItPiercesOrWasBornThere) {
    StartFight();
    Agent& lower = Target({180, 200});
    Agent& upper = Target({180, 400});
    const auto outcome = [&] {
        Wait(1);
        EXPECT_TRUE(AreAllPooled());
        return std::array{lower.hp, upper.hp, hits, impacts};
    };

    Fire({180, 70});
    // Set when the first arrow is already in the air, and that arrow still stops at the lower
    // enemy: whether it pierces is settled when it is fired.
    Stats().hasPierce = true;
    EXPECT_EQ(outcome(), (std::array{90, 100, 1, 1}));
    Fire({180, 70});
    // Two hits but no impact, since a piercing arrow goes through both enemies and leaves at the
    // top.
    EXPECT_EQ(outcome(), (std::array{80, 90, 2, 0}));
    Stats().hasPierce = false;
    // Starts inside the lower enemy and names it as its origin, so it passes that one unharmed and
    // strikes the upper.
    Fire({180, 200}, 0, &lower.Object());
    EXPECT_EQ(outcome(), (std::array{80, 80, 1, 1}));

    SceneObject& wall = SceneRoot().AddChild("Wall");
    wall.layer = Layers::Block;
    // The box reaches from y = 100 to 120, between the bow and the lower enemy. Piercing does not
    // help against it: one impact, no hits.
    wall.Add<BoxCollider>(Vec2(100, 20)).offset = {180, 110};
    Stats().hasPierce = true;
    Fire({180, 70});
    EXPECT_EQ(outcome(), (std::array{80, 80, 0, 1}));
}

TEST_F(BulletTest, AnArrowIsPooledInTheFrameThatItLeavesTheStage) {
    StartFight();
    // Each starts so close to a border, in its direction of flight, that a single step takes it
    // out.
    for (const auto& [from, angle] :
         {std::pair{Vec2(180, 515), 0.f}, {{5, 200}, 90}, {{355, 200}, -90}, {{9, -515}, 180}}) {
        Fire(from, angle);
        Step();
        EXPECT_TRUE(AreAllPooled()) << angle;
    }
}

TEST_F(BulletTest, EveryWeaponsBulletsSlowWithSlowMotionAndStandStillInAPause) {
    for (const char* weapon : {"shortbow_wpn_1", "crescent_wpn_1", "acorn_wpn_1"}) {
        SCOPED_TRACE(weapon);
        StartFight({.gear = {weapon}});
        // How far a new bullet climbs in its first step. Each call fires another, so earlier ones
        // still in flight do not matter.
        const auto firstStep = [this] {
            const Bullet& bullet = Fire({180, 100});
            Step();
            return bullet.Object().Position().y - 100;
        };
        const float full = firstStep();
        EXPECT_GT(full, 5);
        GameTime::ChangeTimeScale(0.25f);
        EXPECT_NEAR(firstStep(), full / 4, 0.01f);
        // The pause is set on the engine's clock, not on the game's slow motion. The frame still
        // runs, but the bullet must not move at all.
        Time::SetScale(0);
        EXPECT_EQ(firstStep(), 0);
        Quit();
    }
}

TEST_F(BulletTest, ACrescentCutsBothWaysAndComesHomeToWhereTheHeroIsNow) {
    StartFight({.gear = {"crescent_wpn_1"}});
    const Agent& enemy = Target({180, 350});
    Fire({180, 70});
    Wait(2);
    // Hit once on the way out and once on the way back, for 10 each.
    EXPECT_EQ(enemy.hp, 80);
    EXPECT_TRUE(AreAllPooled());

    const Bullet& blade = Fire({300, 70});
    // The hero moves after the throw, so a blade that returned to where it was thrown from would
    // end far from him.
    TheHero().Object().SetPosition({20, 0, 0});
    Wait(3);
    EXPECT_NEAR(glm::distance(blade.Object().Position(), TheHero().BulletSpawnPointPosition()), 45, 5);

    // One that is recalled on its way back flies out again, and is pooled only once.
    Fire({20, 515});
    Step(3);
    Bullets().Reset();
    const Bullet& reused = Fire({20, 200});
    Step(3);
    EXPECT_GT(reused.Object().Position().y, 220);
    Wait(2);
    EXPECT_TRUE(AreAllPooled());
}

TEST_F(BulletTest, AnAcornReachesTheTopAndBurstsAtAHitAndAtTheEndOfItsLifeButNotOnTheFloor) {
    StartFight({.gear = {"acorn_wpn_1"}});
    const Bullet& missed = Fire(TheHero().BulletSpawnPointPosition());
    Wait(1.5f);
    EXPECT_EQ(impacts, 1);
    EXPECT_NEAR(missed.Object().Position().y, Arena::Height - 40, 30);

    // Fired down from just above the floor: it is pooled in one step and, unlike at a hit, does
    // not burst.
    Fire({180, 5}, 180);
    Step();
    EXPECT_TRUE(AreAllPooled());
    EXPECT_EQ(impacts, 0);

    const Agent& enemy = Target({180, 200});
    Fire({180, 70});
    Wait(1.5f);
    EXPECT_EQ(hits, 1);
    // The hit does not end the acorn's flight. It bursts there once and again when its life runs
    // out.
    EXPECT_EQ(impacts, 2);
    EXPECT_LT(enemy.hp, 90) << "the splinters hurt too";
}

TEST_F(BulletTest, ASplashThrowsAnEvenRingOfWeakerFragmentsAndReusesThem) {
    StartFight();
    SplashBulletImpactTypeData data;
    data.fragmentTemplate = Record<SplashBulletImpactTypeData>("acorn_burst").fragmentTemplate;
    data.count = 4;
    data.startAngle = 45;
    // Four fragments from 45 degrees on lie 90 degrees apart, and this radius puts each 10 away
    // from the centre along both axes, at 90 or 110.
    data.radius = 10 * std::sqrt(2.0f);
    SceneObject& parent = SceneRoot().AddChild("Fragments");
    SplashBulletImpact splash(data, parent);

    // Fragments carry half the damage, with halves rounded to the even number: 1.5 and 2.5 both
    // give 2. It never falls below 1, so a damage of 1 stays 1.
    for (const auto& [damage, each] : {std::pair{3, 2}, {1, 1}, {5, 2}, {40, 20}}) {
        splash.CreateImpact({100, 100, 0}, damage);
        Wait(1);
        std::vector<std::pair<int, int>> ends;
        // Spent fragments are found too. There are still just four ends after every burst, so
        // later bursts reuse the first ones.
        for (const Bullet* fragment : parent.FindAllInChildren<Bullet>()) {
            EXPECT_EQ(fragment->attackPoint, each) << "of " << damage;
            EXPECT_FALSE(fragment->Active());
            const Vec3 end = fragment->Object().Position();
            ends.emplace_back(RoundToInt(end.x), RoundToInt(end.y));
        }
        std::ranges::sort(ends);
        EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{90, 90}, {90, 110}, {110, 90}, {110, 110}}));
    }
}

TEST_F(BulletTest, AReusedBulletShowsOnlyTheElementsThatAreHeld) {
    StartFight();
    const auto shows = [](const Bullet& bullet, const std::string& element) {
        bool shown = false;
        for (const SpriteRenderer* picture : bullet.Object().FindAllInChildren<SpriteRenderer>()) {
            if (picture->sprite.Path() == "bullets/" + element) shown = picture->IsActiveAndEnabled();
        }
        return shown;
    };
    Give("ability_flame");
    const Bullet& bullet = Fire({180, 70});
    EXPECT_TRUE(shows(bullet, "flame"));

    // The bullet has to be back in the pool before the next shot, or another object would be fired
    // and the old flame could not show up on it.
    Bullets().Reset();
    Stats().ClearAllAbilities();
    Give("ability_frost");
    ASSERT_EQ(&Fire({180, 70}), &bullet);
    EXPECT_FALSE(shows(bullet, "flame"));
    EXPECT_TRUE(shows(bullet, "frost"));
}

// The pictures are mirrored only when the flicker turns, so one that is shown later must not keep an old look.
TEST_F(BulletTest, ItsElementsFlickerTogetherThoughOneIsShownLater) {
    StartFight();
    const auto picture = [](const Bullet& bullet, const std::string& element) -> const SpriteRenderer& {
        for (const SpriteRenderer* found : bullet.Object().FindAllInChildren<SpriteRenderer>()) {
            if (found->sprite.Path() == "bullets/" + element) return *found;
        }
        throw std::logic_error("no picture of " + element);
    };
    Give("ability_flame");
    const Bullet& bullet = Fire({180, 70});
    const SpriteRenderer& flame = picture(bullet, "flame");
    const SpriteRenderer& frost = picture(bullet, "frost");
    // Both looks must turn up within 12 steps, which proves that the flicker turns at all.
    std::set<bool> looks;
    for (int i = 0; i < 12; ++i) {
        Step();
        looks.insert(flame.flipX);
    }
    EXPECT_EQ(looks.size(), 2u);
    const bool flameLast = flame.flipX;

    Bullets().Reset();
    Stats().ClearAllAbilities();
    Give("ability_frost");
    ASSERT_EQ(&Fire({180, 70}), &bullet);
    // Lets the frost flicker on until it differs from the look in which the flame was hidden.
    // Without that difference the final comparison could hold by chance.
    for (int i = 0; i < 12 && frost.flipX == flameLast; ++i) {
        Step();
    }
    ASSERT_NE(frost.flipX, flameLast);

    Bullets().Reset();
    // The frost is still held, so both now show. A single step must bring the flame's stale look
    // in line.
    Give("ability_flame");
    ASSERT_EQ(&Fire({180, 70}), &bullet);
    Step();
    EXPECT_TRUE(flame.IsActiveAndEnabled());
    EXPECT_EQ(flame.flipX, frost.flipX);
}

using DropTest = FightTest;

TEST_F(DropTest, EveryKillThrowsACoinThatFliesToTheHeroAndIsWholeWhenReused) {
    StartFight();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i) {
            Spawn("slime_small", 1, {60, 300}).Destroy(true);
        }
        std::vector<CoinDrop*> coins = FindComponents<CoinDrop>();
        // Pooled coins of the round before are found as well, and only those in flight count.
        std::erase_if(coins, [](const CoinDrop* coin) { return !coin->alive; });
        ASSERT_EQ(coins.size(), 5u);
        // In the second round these are reused coins, which must have lost whatever shrinking or
        // hiding their last flight ended with.
        EXPECT_EQ(coins[0]->Object().LocalScale(), Vec3(1));
        EXPECT_TRUE(coins[0]->sprite->IsActiveAndEnabled());

        Wait(1.3f);
        for (const CoinDrop* coin : coins) {
            EXPECT_FALSE(coin->Object().IsActiveSelf());
            EXPECT_NEAR(glm::distance(coin->Object().Position(), TheHero().Object().Position()), 0, 0.01f);
        }
    }
}

TEST_F(DropTest, AnUnparentedEffectStaysBehindSwitchesItselfOffAndCanGoBack) {
    StartFight();
    SceneObject& owner = SceneRoot().AddChild("Owner");
    // The flags are set inside the builder, because one of them already takes effect when the
    // object is created.
    auto& effect = Assemble([&]() -> Unparenter& {
        auto& built = owner.AddChild("Effect").Add<Unparenter>();
        built.disableAtCreation = built.autoDisable = true;
        return built;
    });
    owner.SetPosition({10, 20, 0});
    // From here the effect keeps its place in the world at (10, 20), though its owner moves on. It
    // switches itself off between 0.9 and 1.1 s later.
    effect.UnparentAndActivate();
    owner.SetPosition({50, 0, 0});
    Wait(0.9f);
    EXPECT_TRUE(effect.Object().IsActiveSelf());
    EXPECT_EQ(effect.Object().Position(), Vec3(10, 20, 0));
    Wait(0.2f);
    EXPECT_FALSE(effect.Object().IsActiveSelf());

    // Takes the effect back under its owner, centred 5 above it: the owner is at (50, 0), so it
    // lands at (50, 5).
    effect.CenterOffsetY(5);
    EXPECT_EQ(effect.Object().Parent(), &owner);
    EXPECT_EQ(effect.Object().Position(), Vec3(50, 5, 0));
}

}  // namespace
}  // namespace quenvald
