/*
 * Checks the rules of enemies, their behaviours, debuffs and the spawner in a bare fight, with
 * enemies that consist of little more than a collider. A test fills in the shared records first,
 * then creates enemies directly with Make or lets the spawner release them through Begin, and
 * steps time until the result can be read. Enemies are removed by KillAll, which runs their
 * deaths, or by ResetAll between rounds. Expected numbers follow from the values set in each test,
 * so changing one means working out the other again.
 */
#include "platform/time/time.h"
#include "progression/catalog/game_data.h"
#include "progression/catalog/template_sorts.h"
#include "run/arena/layers.h"
#include "run/bullets/bullet_manager.h"
#include "run/enemies/behaviors/bounce.h"
#include "run/enemies/behaviors/linear_motion.h"
#include "run/enemies/behaviors/shooter.h"
#include "run/enemies/behaviors/split.h"
#include "run/enemies/behaviors/thwomp.h"
#include "run/enemies/debuffs/debuffs.h"
#include "run/enemies/projectiles/enemy_projectile.h"
#include "run/time/game_time.h"
#include "support/fight_test.h"

namespace quenvald {
namespace {

// Taken from the height of an enemy's centre, it gives the height of its underside.
constexpr float Radius = 20;

struct BareEnemy final : AgentTemplateAsset {
    void Build(SceneObject& root) const override {
        root.layer = Layers::Agent;
        auto& agent = root.Add<Agent>();
        agent.collider = &root.Add<CircleCollider>(Radius);
        agent.bulletLayer = LayerMask::Of(Layers::Bullet);
    }
};

struct BareProjectile final : ProjectileTemplateAsset {
    void Build(SceneObject& root) const override {
        root.layer = Layers::EnemyProjectile;
        root.Add<EnemyProjectile>().collider = &root.Add<CircleCollider>(4.0f);
    }
};

// The rules, on enemies without looks and with numbers of the test's own.
class EnemyTest : public FightTest {
protected:
    void SetUp() override {
        StartFight();
        // Both records share one template. It is declared before them, so it is destroyed after
        // them.
        dummy.agentTemplate = child.agentTemplate = &bare;
        dummy.useEntranceDelay = false;
        // Enough health for the hero to outlive any test here, while a single hit still shows as
        // hp below maxHp.
        Stats().hp = Stats().maxHp = 100000;
    }

    // The record is used as it stands at the call, so a test sets its behaviours and shield
    // beforehand.
    Agent& Make(Vec2 position, int hp = 100, Vec2 direction = {1, 1}) {
        return Agents().CreateAgent(dummy, hp, {position, 0}, direction, false);
    }

    static void ShootAt(const Agent& agent, int attack) {
        // The bullet starts at the enemy's own position, so it hits without having to travel.
        TheHero().bulletManager->SpawnBullet(agent.Object().Position(), {0, 1, 0}, 1, attack, nullptr, 0);
    }

    void KillAll() {
        // Walks a copy, because a death can change the list. Children that split off during the
        // loop are not in the copy and survive it.
        for (Agent* agent : std::vector(Agents().agents.Items())) {
            agent->DecrementHp(agent->hp, false);
        }
        Step(2);
    }

    void Begin(const DifficultyData* difficulty = nullptr) {
        // Subscribes before the start, since a stage with nothing to release completes inside
        // StartStage. Each call adds a subscription, so a second call in one test would count
        // every completion twice.
        TheSpawner().OnComplete.Subscribe(SceneRoot(), [this] { ++completions; });
        TheSpawner().InitializeStage(stage, difficulty);
        TheSpawner().StartStage();
    }

    static Spawner& TheSpawner() { return *Context().spawner; }
    static const std::vector<EnemyProjectile*>& Shots() {
        return FindComponent<ProjectileBehaviorManager>()->InFlight();
    }

    BareEnemy bare;
    AgentData dummy;
    AgentData child;
    StageData stage;
    int completions = 0;
};

TEST_F(EnemyTest, ABulletDealsItsAttackOrMoreUnlessAShieldStopsIt) {
    // A chance of -1 never gives a critical hit and 1 always does. The extra share of 10 is 5 for
    // 0.5, giving 15; for 0.25 it is 2.5, giving 12; for 0.01 it is 0.1, yet the hit still gains a
    // whole point and deals 11. In the last case the product exceeds an int, and the enemy loses
    // just the 100 hp it has.
    const struct {
        float chance;
        float extra;
        bool shielded;
        int attack;
        int damage;
    } cases[] = {{-1, 0.5f, false, 10, 10}, {1, 0.5f, false, 10, 15}, {1, 0.01f, false, 10, 11},
                 {1, 0.25f, false, 10, 12}, {1, 0.5f, true, 10, 0},   {1, 9, false, INT32_MAX, 100}};
    for (const auto& each : cases) {
        Stats().criticalHitChance = each.chance;
        Stats().criticalHitDamage = each.extra;
        dummy.hasGunShield = each.shielded;
        Agent& agent = Make({180, 300});
        ShootAt(agent, each.attack);
        Step(2);
        EXPECT_EQ(100 - agent.hp, each.damage);
        Agents().ResetAll();
    }
}

TEST_F(EnemyTest, AnEnemyDiesSplitsAndIsCountedOnceHoweverOftenItIsHit) {
    SplitBehaviorData split;
    BounceBehaviorData bounce;
    split.agent = &child;
    child.motionBehaviorData = &bounce;
    dummy.customBehaviors = {&split};
    dummy.deathDelay = 0.5f;
    int counted = 0;
    Agents().OnAgentDestroyed.Subscribe(SceneRoot(), [&] { ++counted; });

    Agent& parent = Make({180, 300}, 1);
    parent.DecrementHp(5, false);
    parent.DecrementHp(5, true);
    parent.Destroy(false);
    // The parent stays active through its death delay of 0.5 s, so it is counted along with its
    // two children. Three blows after its death would otherwise show as more children.
    ASSERT_EQ(Agents().ActiveAgentCount(), 3);
    const Agent& second = *Agents().agents[2];
    // A parent with 1 hp still gives each child 1, not 0.
    EXPECT_EQ(second.hp, 1);
    EXPECT_EQ(Agents().agents[1]->Object().Position(), Vec3(205, 300, 0));
    EXPECT_NEAR(second.Object().Get<BounceBehavior>().velocityY, 61, 0.5);

    Wait(0.4f);
    // The death is reported when the delay ends, not when the hp runs out: 0.4 s is too early, 1.4
    // s is enough.
    EXPECT_EQ(counted, 0);
    Wait(1);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(Agents().ActiveAgentCount(), 2);
}

TEST_F(EnemyTest, ABounceIsAsHighWhateverTheMassAndStandsStillInAPause) {
    BounceBehaviorData bounce;
    bounce.bounciness = 400;
    dummy.motionBehaviorData = &bounce;
    for (const float mass : {0.5f, 1.0f}) {
        bounce.mass = mass;
        Agent& agent = Make({60, 0});
        int bounces = 0;
        agent.Object().Get<BounceBehavior>().onBounce.Subscribe(SceneRoot(), [&] { ++bounces; });
        Time::SetScale(0);
        Step(5);
        EXPECT_EQ(bounces, 0);
        // Time must run again before the loop below, or no bounce would ever end it.
        Time::SetScale(1);

        float top = 0;
        // Ending at the second bounce takes in one full arc between two bounces.
        while (bounces < 2) {
            Step();
            top = std::max(top, agent.Object().Position().y - Radius);
        }
        // A launch at speed v rises v * v / (2 * g), in which mass has no part.
        EXPECT_NEAR(top, 400 * 400 / (2 * Catalog().gameData.gravity), 5);
        // The handler refers to a counter that ends with this round, so it must go before the
        // enemy can be used again.
        agent.Object().Get<BounceBehavior>().onBounce.Clear();
        Agents().ResetAll();
    }
}

TEST_F(EnemyTest, AFlierReboundsFromTheWallsAndSlowsWithTheSquareOfSlowMotion) {
    LinearMotionBehaviorData linear;
    linear.speed = {100, 0};
    dummy.motionBehaviorData = &linear;
    const SceneObject& flier = Make({290, 300}).Object();
    Wait(1);
    // In 1 s it covers 100 units, 50 out and 50 back, so its centre turns at x = 340.
    EXPECT_NEAR(flier.Position().x, 290, 2);
    GameTime::ChangeTimeScale(0.5f);
    const float before = flier.Position().x;
    Wait(1);
    // Half speed counts twice: 100 * 0.5 * 0.5 = 25 units in a second.
    EXPECT_NEAR(before - flier.Position().x, 25, 0.1);
    EXPECT_EQ(flier.Position().y, 300);
}

TEST_F(EnemyTest, ACrusherDropsOnlyOnTheHeroAndClimbsBack) {
    ThwompBehaviorData crush;
    crush.detectionDistance = 40;
    crush.mass = 2;
    crush.upSpeed = 400;
    crush.delayBeforeUp = crush.cooldownTime = 0.2f;
    dummy.customBehaviors = {&crush};
    Agent& agent = Make({40, 300});
    auto& crusher = agent.Object().Get<ThwompBehavior>();
    std::string notes;
    crusher.onFall.Subscribe(crusher, [&] { notes += "fall "; });
    crusher.onImpact.Subscribe(crusher, [&] { notes += "impact "; });
    crusher.onClimb.Subscribe(crusher, [&] { notes += "climb "; });

    Wait(2);
    EXPECT_EQ(crusher.State(), ThwompState::Ready);
    // The hero is 30 units to the side, within the detection distance of 40. One step is enough to
    // set off the fall, and the hero then leaves so that no second one follows.
    TheHero().Object().SetPosition({70, 0, 0});
    Step();
    TheHero().Object().SetPosition({300, 0, 0});
    EXPECT_FALSE(agent.motionEnabled);
    Wait(4);
    EXPECT_EQ(notes, "fall impact climb ");
    // It returns to exactly the height it fell from, and only then may its other motion go on.
    EXPECT_EQ(agent.Object().Position().y, 300);
    EXPECT_TRUE(agent.motionEnabled);
}

TEST_F(EnemyTest, ALaserFiresWhereItLockedAndAHomingShotFollowsTheHero) {
    const BareProjectile bolt;
    AimProjectileMotionData aim;
    aim.speed = 5;
    HomingProjectileMotionData homing;
    homing.speed = 200;
    homing.rotationSpeed = 3;
    ProjectileBehaviorData shooter;
    shooter.spawnMode = ProjectileSpawnMode::LaserScope;
    // Three phases of 0.5 s put the shot at 1.5 s. The hero moves at 1.2 s, after the lock, and
    // the shot is looked at by 1.6 s.
    shooter.cooldownTime = shooter.aimTime = shooter.lockTime = 0.5f;
    shooter.projectileTemplate = &bolt;
    dummy.customBehaviors = {&shooter};

    for (const bool homes : {false, true}) {
        // The two addresses have different types, so one is cast to the common base for the
        // conditional to compile.
        shooter.motionData = homes ? static_cast<const EnemyProjectileMotionData*>(&homing) : &aim;
        TheHero().Object().SetPosition({60, 0, 0});
        Make({60, 400});
        Wait(1.2f);
        EXPECT_TRUE(Shots().empty());
        TheHero().Object().SetPosition({200, 0, 0});
        Wait(0.4f);
        ASSERT_EQ(Shots().size(), 1U);
        // The locked shot flies straight down at x = 60, where the hero stood. The homing one has
        // already turned towards him.
        EXPECT_EQ(Shots()[0]->direction.x == 0, !homes);

        // With the shooter dead, no further shot can blur the result.
        KillAll();
        TheHero().Object().SetPosition({260, 0, 0});
        Wait(3);
        EXPECT_TRUE(Shots().empty());
        // The first round must leave the hero unhurt, as his health is not restored before the
        // second.
        EXPECT_EQ(Stats().hp < Stats().maxHp, homes);
    }
}

TEST_F(EnemyTest, AFiniteBurnTicksOnceMoreAndNoDebuffReachesTheNextLife) {
    Agent& agent = Make({180, 300});
    auto& flame = agent.Object().FindOrAdd<FlameDebuff>();
    auto& frost = agent.Object().FindOrAdd<FrostDebuff>();
    flame.Restart(0.2f, 1, false, 6);
    frost.Restart(1, false, 0.5f);
    // At a tenth of the speed the 2.9 s below would be only 0.29 s of game time, so debuffs that
    // end within them do not follow slow motion.
    GameTime::ChangeTimeScale(0.1f);
    Wait(0.9f);
    EXPECT_EQ(agent.speedMultiplier, 0.5f);
    Wait(2);
    // Six ticks and the one more take 7 of the 100 hp.
    EXPECT_EQ(agent.hp, 93);
    EXPECT_EQ(agent.speedMultiplier, 1);

    flame.Restart(0.2f, 1, true, 0);
    frost.Restart(1, true, 0.5f);
    KillAll();
    // Restarted on a dead enemy, whose object the next Make hands out again. A burn that carried
    // over would tick every 0.2 s and show within the second.
    flame.Restart(0.2f, 1, true, 0);
    ASSERT_EQ(&Make({180, 300}), &agent);
    Wait(1);
    EXPECT_EQ(agent.hp, 100);
    EXPECT_EQ(agent.speedMultiplier, 1);
}

TEST_F(EnemyTest, AStageWaitsForEachStepItsChildrenAndThenItsBuckets) {
    SplitBehaviorData split;
    split.agent = &child;
    dummy.customBehaviors = {&split};
    const SpawnData plain{.agentData = &child, .normalizedPosition = {0.5f, 0.8f}, .hpRange = {10, 10}};
    stage.predeterminedStepList = {{{plain, plain}}, {}, {{{.agentData = &dummy, .normalizedPosition = {0.5f, 0.8f}}}}};
    stage.bucketDataList = {{.count = 3, .agentData = &child}};
    stage.enemyHealthPointMultiplier = 1.5f;
    stage.maxAgentCount = 1;
    const DifficultyData hard{.hpMultiplier = 1.7f, .extraMaxOnScreen = 1};
    Begin(&hard);

    std::vector<int> crowds;
    // The limit of ten rounds ends the loop even if the stage never completes.
    while (completions == 0 && crowds.size() < 10) {
        Wait(10);
        crowds.push_back(Agents().ActiveAgentCount());
        if (crowds.size() == 1) {
            // 10 * 1.5 * 1.7 = 25.5, of which the fraction is dropped.
            EXPECT_EQ(Agents().agents[0]->hp, 25);
        }
        KillAll();
    }
    // Two from the first step, none for the empty one, the splitter, its two children, then the
    // bucket of three: two at once, as the limit is 1 + 1, and the last alone.
    EXPECT_EQ(crowds, (std::vector{2, 1, 2, 2, 1}));
    EXPECT_EQ(completions, 1);
}

TEST_F(EnemyTest, AStageThatIsClearedAwayReleasesNothingMore) {
    stage.predeterminedStepList = {{{{.agentData = &child, .delay = 1}}}};
    Begin();
    TheSpawner().ClearStage();
    Wait(3);
    EXPECT_EQ(Agents().ActiveAgentCount(), 0);
    EXPECT_EQ(completions, 0);

    stage.predeterminedStepList.clear();
    // Called directly rather than through Begin, whose subscription is still in place. The empty
    // stage completes at once.
    TheSpawner().InitializeStage(stage, nullptr);
    TheSpawner().StartStage();
    EXPECT_EQ(completions, 1);
}

TEST_F(EnemyTest, TheEndlessLimitDoublesWhileTheArenaStaysFull) {
    // Fifty enemies keep the bucket from running dry before the limit has doubled.
    stage.bucketDataList = {{.count = 50, .agentData = &child}};
    stage.maxAgentCount = 2;
    Agents().bypassStageMaxAgentLimit = true;
    Begin();
    while (Agents().ActiveAgentCount() < 2) {
        Step();
    }
    Wait(Catalog().gameData.adventureData->delayWhenMaxAgentsReached - 0.1f);
    EXPECT_EQ(Agents().ActiveAgentCount(), 2);
    // Passes the delay by 0.1 s and leaves time for the new places to fill, taking the crowd from
    // 2 to 4.
    Wait(0.2f + Catalog().gameData.maxSpawnTime);
    EXPECT_EQ(Agents().ActiveAgentCount(), 4);
}

}  // namespace
}  // namespace quenvald
