/*
 * Applies ability records to a hero in a running fight and checks the effect on stats, bullets,
 * enemies and saved runs. Most tests build a record with the code's defaults, apply or take it,
 * then step the frames and compare exact sums. Others give abilities by catalog id, so they depend
 * on the real content. The last two tests take the whole catalog, one to compare a resumed run
 * with the saved one, the other to see that a finished run leaves no trace in the next.
 */
#include <climits>
#include <deque>

#include "progression/catalog/talent_data.h"
#include "progression/talents/talent_registry.h"
#include "run/abilities/arrow_abilities.h"
#include "run/abilities/bezerk_ability_data.h"
#include "run/abilities/body_abilities.h"
#include "run/abilities/doppleganger_template.h"
#include "run/abilities/elemental_abilities.h"
#include "run/abilities/stat_abilities.h"
#include "run/bullets/bullet_manager.h"
#include "run/enemies/debuffs/debuffs.h"
#include "run/session/game_session_registry.h"
#include "run/time/game_time.h"
#include "support/fight_test.h"

namespace quenvald {
namespace {

// Hit points far beyond what a test deals, so that a dummy survives and Tough minus its hit points
// is the damage taken.
constexpr int Tough = 100'000;

class Abilities : public FightTest, public Trackable {
protected:
    void SetUp() override { StartFight({.heroLevel = 3}); }

    // A record with the code's own defaults, so that retuning the content breaks nothing here.
    template <class T>
    T& Make(AbilityData::AbilityType type = AbilityData::AbilityType::Bullet) {
        // The fixture owns the record until the test ends. Growing the deque moves the pointers
        // but not the records, so references handed out earlier stay valid.
        auto ability = std::make_shared<T>();
        ability->type = type;
        _made.push_back(ability);
        return *ability;
    }

    // Applying changes the hero, and adding makes the ability count as held. Tests that need
    // nothing but the change to the stats call Apply alone.
    static void Take(const AbilityData& ability) {
        ability.Apply(Context(), true);
        Stats().AddAbility(ability);
    }

    // An enemy that stands still, and takes no critical hits that would blur the sums.
    Agent& Dummy(Vec2 place) {
        // The chance belongs to the hero, so it stays in force for later hits on other agents as
        // well.
        Stats().criticalHitChance = -1;
        Agent& agent = Spawn("bat", Tough, place);
        agent.motionEnabled = false;
        return agent;
    }

    // With one real bullet, which does one point of damage unless told otherwise.
    void Hit(Agent& agent, int attack = 1) {
        // The bullet starts on top of the agent, so a single step is enough for it to land.
        Context().bulletManager->SpawnBullet(agent.Object().Position(), {0, 1, 0}, 1, attack);
        Step();
    }

    static const std::vector<Bullet*>& Bullets() { return Context().bulletManager->ActiveBullets(); }
    static float HeroScale() { return TheHero().Object().LocalScale().x; }
    static std::size_t Companions() { return FindComponents<DopplegangerAbilityEffect>().size(); }

    void GiveAll() {
        for (const AbilityData* ability : Catalog().abilities) {
            Take(*ability);
        }
    }

private:
    std::deque<std::shared_ptr<AbilityData>> _made;
};

// The boost adds half of the attack, rounded to even: 5 gains 2.5, which becomes 2, and 7 gains
// 3.5, which becomes 4. From 1 the half rounds to 0, so the least gain of 1 applies. Near INT_MAX
// the sum stops at the limit instead of overflowing.
TEST_F(Abilities, AttackBoostsRoundToEvenAddAtLeastOneAndSaturate) {
    const AbilityData& boost = Make<AttackBoostData>();
    const AbilityData& maximize = Make<MaximizeAbilityData>();
    auto& maximizeByHalf = Make<MaximizeAbilityData>();
    maximizeByHalf.attackPowerMultiplier = 1.5f;
    // Maximizing rounds the product and then takes the attack away: 39 × 1.5 = 58.5 rounds to 58, and 41 × 1.5 = 61.5
    // to 62.
    const struct {
        const AbilityData& ability;
        int before, after;
    } cases[] = {{boost, 1, 2},
                 {boost, 5, 7},
                 {boost, 7, 11},
                 {boost, INT_MAX - 1, INT_MAX},
                 {maximize, 1, 2},
                 {maximize, 3, 4},
                 {maximize, 100, 130},
                 {maximize, INT_MAX - 1, INT_MAX},
                 {maximizeByHalf, 39, 58},
                 {maximizeByHalf, 41, 62},
                 {maximizeByHalf, 1, 2}};
    for (const auto& [ability, before, after] : cases) {
        Stats().attackPower = before;
        ability.Apply(Context(), true);
        EXPECT_EQ(Stats().attackPower, after) << "from " << before;
    }
}

// Base, maximum and current hit points all differ, so that the sums show which one was used.
// Healing gives 40, a fifth of the base 200, plus the talent's share of the same base. The larger
// maximum gains a quarter of the 400 in force, and the current hit points rise by the same 100.
TEST_F(Abilities, HealingCountsFromTheBaseAndTheTalentWhileMaxHpCountsFromWhatIsInForce) {
    auto& heal = Make<HealAbilityData>();
    heal.healBoostTalentData = &Record<HealBoostTalentData>("talent_heal");
    Service<TalentRegistry>().LevelUpTalent(*heal.healBoostTalentData);
    const int boost = RoundToInt(200 * Service<TalentRegistry>().GetTalentBoost(*heal.healBoostTalentData));
    // A talent worth nothing would let the sums below pass without it.
    ASSERT_GT(boost, 0);
    auto& maxHp = Make<MaxHpAbilityData>();
    maxHp.multiplier = 0.25f;
    Stats().baseHp = 200;
    Stats().maxHp = 400;
    Stats().hp = 10;

    heal.Apply(Context(), true);
    EXPECT_EQ(Stats().hp, 50 + boost);
    maxHp.Apply(Context(), true);
    EXPECT_EQ(Stats().maxHp, 500);
    EXPECT_EQ(Stats().hp, 150 + boost);

    Stats().hp = Stats().maxHp = INT_MAX - 1;
    maxHp.Apply(Context(), true);
    EXPECT_EQ(Stats().hp, INT_MAX);
}

TEST_F(Abilities, SizesCompoundEvenWithinOneFrameAndShrinkingCostsDefense) {
    Stats().defense = 0.1f;
    const AbilityData& maximize = Make<MaximizeAbilityData>();
    maximize.Apply(Context(), true);
    // Applied before a frame has passed, so the second growth must build on the size the first is
    // heading for, not on the size shown. The wait then lets the change finish.
    maximize.Apply(Context(), true);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(HeroScale(), 1.3f * 1.3f);

    Make<MinimizeAbilityData>().Apply(Context(), true);
    Wait(1.1f);
    EXPECT_FLOAT_EQ(HeroScale(), 1.3f * 1.3f * 0.7f);
    EXPECT_FLOAT_EQ(Stats().defense, -0.4f);
}

// At a ratio of 1 the attack grows by the share of hit points lost: half lost turns 10 into 15.
TEST_F(Abilities, RageFollowsTheHitPointsLostAndABoostTakenWhileRagingKeepsItsShare) {
    auto& berserk = Make<BezerkAbilityData>();
    berserk.ratio = 1;
    Stats().attackPower = 10;
    Stats().maxHp = 100;
    Stats().hp = 50;
    berserk.Apply(Context(), true);
    EXPECT_EQ(Stats().attackPower, 15);

    // The hit points go to 25, 100 and 50. With three quarters lost the rage would be 7.5, and its
    // fraction is dropped, which gives 17.
    for (const auto& [change, attack] : {std::pair{-25, 17}, {75, 10}, {-50, 15}}) {
        TheHero().AddHp(change);
        EXPECT_EQ(Stats().attackPower, attack);
    }
    // From the 15 in force: 7.5 rounds to 8, so the calm attack is 18 for good, and half of it is the rage.
    Make<AttackBoostData>().Apply(Context(), true);
    EXPECT_EQ(Stats().attackPower, 27);
    TheHero().AddHp(50);
    EXPECT_EQ(Stats().attackPower, 18);
    // 27 × 1.3 = 35.1: 8 more, and a calm attack of 26.
    TheHero().AddHp(-50);
    Make<MaximizeAbilityData>().Apply(Context(), true);
    EXPECT_EQ(Stats().attackPower, 39);
    TheHero().AddHp(50);
    EXPECT_EQ(Stats().attackPower, 26);
}

TEST_F(Abilities, TheShieldComesAndGoes) {
    Steer(180);
    Give("ability_invulnerability");
    // The waits add up: a hit hurts at 3.5 seconds, does nothing at 5.2 and 6.8, and hurts again
    // at 7.2.
    for (const auto& [seconds, hurts] : {std::pair{3.5f, true}, {1.7f, false}, {1.6f, false}, {0.4f, true}}) {
        Wait(seconds);
        const int before = Stats().hp;
        TheHero().Hit(1);
        EXPECT_EQ(Stats().hp < before, hurts) << "after another " << seconds;
    }
}

// The first bullet of a volley is the plain one, and the next two are the pair, at equal distances
// left and right of the hero's 180. As the attack is 100, the expected attack points read as
// percentages.
TEST_F(Abilities, EachVolleyAbilityAddsAMirroredPair) {
    Stats().attackPower = 100;
    for (const auto& [id, attack] :
         {std::pair{"ability_spread", 35}, {"ability_side_arrows", 80}, {"ability_doppelganger", 30}}) {
        Stats().ClearAllAbilities();
        Give(id);
        // Bullets of the previous ability must be gone, or the loop below would end at once and
        // count them.
        Context().bulletManager->Reset();
        Steer(180);
        // The limit of 60 frames keeps a hero that does not shoot from hanging the test; the size
        // check then reports it.
        for (int frame = 0; frame < 60 && Bullets().empty(); ++frame) {
            Step();
        }
        ASSERT_EQ(Bullets().size(), 3u) << id;
        Step(2);
        const float one = Bullets()[1]->Object().Position().x - 180;
        EXPECT_GT(std::abs(one), 3) << id;
        EXPECT_NEAR(Bullets()[2]->Object().Position().x - 180, -one, 0.01f) << id;
        EXPECT_EQ(Bullets()[2]->attackPoint, attack) << id;
    }
}

// A bullet of 20 makes two splinters of 10, both flying straight up at an angle of 0. The source
// loses the 20 alone, and the next enemy takes both splinters. The farthest stays whole, so the
// splinters neither pass on nor make new ones.
TEST_F(Abilities, SplintersSpareTheirSourceAndDoNotSplinter) {
    auto& splinter = Make<AngledArrowsAbilityData>();
    splinter.shotAngle = 0;
    Take(splinter);
    Agent& source = Dummy({180, 150});
    Agent& above = Dummy({180, 300});
    Agent& farAbove = Dummy({180, 450});
    above.Object().SetLocalScale(2);

    Hit(source, 20);
    Wait(1);
    EXPECT_EQ(Tough - source.hp, 20);
    EXPECT_EQ(Tough - above.hp, 10 + 10);
    EXPECT_EQ(farAbove.hp, Tough);
}

// Enemies 1 to 5 stand 80 to 90 away from the target, and number 6 stands 110 away, beyond the
// radius of 100. With three targets the choice falls on 3, 4 and 5, struck in that order.
TEST_F(Abilities, LightningTakesTheNewestInReachAndStrikesThemOldestFirst) {
    auto& lightning = Make<LightningAbilityData>();
    lightning.radius = 100;
    Take(lightning);
    Agent& target = Dummy({180, 200});
    std::string struck;
    int name = 0;
    for (const Vec2 place : {Vec2{100, 200}, {260, 200}, {120, 260}, {240, 260}, {180, 290}, {180, 310}}) {
        Dummy(place).OnDamaged.Subscribe(*this, [&struck, index = ++name](Agent&, int damage, bool) {
            struck += std::to_string(index) + ":" + std::to_string(damage) + " ";
        });
    }

    const struct {
        int maxTarget;
        bool unlimited;
        int baseAttack;
        const char* expected;
    } cases[] = {{3, false, 15, "3:7 4:7 5:7 "}, {0, false, 1, "5:1 "}, {1, true, 4, "1:2 2:2 3:2 4:2 5:2 "}};
    for (const auto& [maxTarget, unlimited, baseAttack, expected] : cases) {
        lightning.maxTarget = maxTarget;
        lightning.unlimitedTarget = unlimited;
        Stats().baseAttackPower = baseAttack;
        struck.clear();
        Hit(target);
        EXPECT_EQ(struck, expected);
    }
    // Three bullets of one point each and nothing more: lightning spares the enemy it springs
    // from.
    EXPECT_EQ(Tough - target.hp, 3);
}

// A tick does 10, a fifth of the base attack, and the bullets do 0, so the damage counts ticks.
// Three ticks fall before the second hit; with a reset a full burn of 7 follows them, otherwise
// the first just runs out.
TEST_F(Abilities, AFiniteBurnTicksOnceMoreThanItsCountAndOnlyAResetRenewsIt) {
    auto& flame = Make<FlameAbilityData>();
    flame.infinite = false;
    Take(flame);
    Stats().baseAttackPower = 50;
    const struct {
        bool hitsAgain, resets;
        int ticks;
    } cases[] = {{false, true, 7}, {true, false, 7}, {true, true, 3 + 7}};
    for (const auto& [hitsAgain, resets, ticks] : cases) {
        flame.resetWhenHit = resets;
        Agent& agent = Dummy({180, 300});
        Hit(agent, 0);
        Wait(0.5f);
        if (hitsAgain) Hit(agent, 0);
        Wait(3);
        EXPECT_EQ(Tough - agent.hp, ticks * 10);
        Agents().ResetAll();
    }
}

// The slowdown ends between 4.9 and 5.1 seconds of frames. On the slowed clock 5.1 seconds would
// be about 1, and the enemy would still be at half speed.
TEST_F(Abilities, FrostWearsOffOnTheFrameClockEvenInSlowMotion) {
    auto& frost = Make<FrostAbilityData>();
    frost.infinite = false;
    Take(frost);
    Agent& agent = Dummy({180, 300});
    Hit(agent);
    GameTime::ChangeTimeScale(0.2f);
    Wait(4.9f);
    EXPECT_EQ(agent.speedMultiplier, 0.5f);
    Wait(0.2f);
    EXPECT_EQ(agent.speedMultiplier, 1);
}

TEST_F(Abilities, AResumedRunHasTheSameSheetSizeAndCompanions) {
    // Returns copies of the values, so what was read before quitting can be compared with the
    // sheet of the restarted game.
    const auto sheet = [] {
        const HeroStats& s = Stats();
        return std::tuple(s.hp, s.maxHp, s.attackPower, s.attackSpeed, s.defense, s.criticalHitChance, s.bulletCount,
                          s.criticalHitDamage, s.softCurrencyMultiplier, s.hasPierce, HeroScale(), Companions());
    };
    // Berserk comes first and the hero then drops to about a tenth of its hit points, so the other
    // abilities are taken while it rages.
    Give("ability_berserk");
    TheHero().AddHp(-Stats().maxHp * 9 / 10);
    for (const AbilityData* ability : Catalog().abilities) {
        if (Stats().GetAbilityCount(*ability) == 0) Take(*ability);
    }
    // Healed after the boosts, so that no replay at the hit points saved could give back what they took from the rage.
    TheHero().AddHp(Stats().maxHp / 3);
    Wait(1.1f);
    Service<GameSessionRegistry>().CommitAllHeroStats(Stats());
    const auto before = sheet();

    Quit();
    Start();
    EnterScene(SceneNames::Campaign);
    Wait(1.1f);
    EXPECT_EQ(sheet(), before);
    EXPECT_EQ(Companions(), 2u);
}

TEST_F(Abilities, ALongFightWithEverythingLeavesNothingToTheNextRun) {
    // Read before any ability is taken, as the measure for the next run.
    const int plainAttack = Stats().attackPower;
    GiveAll();
    const std::vector<const AgentData*> enemies = Catalog().assetManager.All<AgentData>();
    int kills = 0;
    Agents().OnAgentDestroyed.Subscribe(*this, [&kills] { ++kills; });
    // The 240 turns of a quarter second make one minute of fighting. Each turn refills the hero
    // and then takes at most half away, which keeps it alive while the rage rises and falls.
    for (int turn = 0; turn < 240; ++turn) {
        if (Agents().ActiveAgentCount() < 12) {
            Spawn(whim.Pick(enemies)->name, whim.Range(1, 600), {whim.Range(0, 360), whim.Range(200, 500)}, {1, 1});
        }
        if (TheHero().CurrentUltimateState() == Hero::UltimateState::Ready) TheHero().ActivateUltimate();
        Stats().hp = Stats().maxHp = Tough;
        TheHero().AddHp(-whim.Range(0, Tough / 2));
        Fight(0.25f, whim.Range(0.0f, 240.0f));
    }
    EXPECT_GT(kills, 60);

    // Left at its worst: enraged, behind the shield, and slowed by a phoenix that is yet to come.
    bool shielded = false;
    TheHero().onInvulernabilityActivated.Subscribe(*this, [&shielded] { shielded = true; });
    // The shield opens at a time of its own, so the test steps until its event arrives. Leaving
    // before that would not test a run that ends behind it.
    while (!shielded) {
        Step();
    }
    TheHero().ActivateUltimate();
    Wait(0.3f);
    Context().ExitGame();
    Step(2);
    EnterScene(SceneNames::Campaign);
    Campaign().StartLevel();

    EXPECT_EQ(Stats().attackPower, plainAttack);
    EXPECT_EQ(HeroScale(), 1);
    EXPECT_EQ(Companions(), 0u);
    EXPECT_EQ(GameTime::TimeScale(), 1);
    // Taking the same two abilities afresh would bring out leftovers of the old run. At full
    // health berserk must add nothing, and a new shield must not be up yet, so the hit hurts.
    Give("ability_berserk");
    Give("ability_invulnerability");
    EXPECT_EQ(Stats().attackPower, plainAttack);
    TheHero().Hit(1);
    EXPECT_FALSE(TheHero().HasFullHealth());
}

}  // namespace
}  // namespace quenvald
