/*
 * Drives a live hero through fights and checks movement, firing, damage, the ultimate and the
 * model's looks. The fixture adds an idle ultimate, stage and difficulty records and a log of
 * events to the fight's own helpers. A test starts a fight, changes the hero's stats or records,
 * lets frames pass with steps and waits, and then reads the state. A blow within the damage
 * cooldown is ignored, so tests wait it out between blows that must count.
 */
#include <climits>

#include "platform/animation/animator.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/kit/containers.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "progression/catalog/stage_data.h"
#include "progression/catalog/ultimate_data.h"
#include "progression/catalog/weapon_data.h"
#include "run/bullets/bullet_manager.h"
#include "run/hero/character_animation.h"
#include "run/hero/hero_model.h"
#include "run/hero/hero_visual_controller.h"
#include "run/ultimate/i_ultimate.h"
#include "support/fight_test.h"

namespace quenvald {
namespace {

// An ultimate that does nothing, and ends when the test says so.
class IdleUltimate final : public UltimateData, public IUltimate {
public:
    // Mutable, since SpawnUltimate is const and still has to count its calls.
    mutable int spawns = 0;

    void ActivateUltimateSequence() const override {}
    IUltimate& SpawnUltimate(Hero& /*hero*/) const override {
        ++spawns;
        return *_running;
    }

private:
    // Taken while the object is built, when this is not const, so the const SpawnUltimate can hand
    // out a reference that may be changed. A copy of the object would still point at the first
    // one.
    IUltimate* _running = this;
};

class HeroTest : public FightTest, public Trackable {
protected:
    // Notes the hero's events in the order in which they come.
    void Listen() {
        const auto note = [this](auto& signal, const char* word) {
            signal.Subscribe(*this, [this, word] { heard += word; });
        };
        Hero& hero = TheHero();
        note(hero.onHit, "hit ");
        note(hero.onDodge, "dodge ");
        note(hero.OnDead, "dead ");
        note(hero.OnKillable, "killable ");
        note(hero.OnDamaged, "damaged ");
        note(hero.OnHealed, "healed ");
        note(hero.OnHpChanged, "hp ");
    }

    // Empties the log as it answers, so each check covers only the events since the last one.
    std::string Heard() { return std::exchange(heard, {}); }

    void FaceMultipliers(float ofStage, float ofDifficulty) {
        stage.enemyAttackPointMultiplier = ofStage;
        difficulty.enemyDamageMultiplier = ofDifficulty;
        // The hero is given the addresses of the fixture's own records, which outlive the test
        // body.
        TheHero().LoadStage(&stage, &difficulty);
    }

    // The extra 0.05 seconds carry the wait past the end of the cooldown.
    void WaitOutCooldown() { Wait(TheHero().DamageCooldownTime() + 0.05f); }
    static float X() { return TheHero().Object().Position().x; }
    static HeroModel& Model() { return *TheHero().Object().FindInChildren<HeroModel>(); }

    std::string heard;
    IdleUltimate ultimate;
    StageData stage;
    DifficultyData difficulty;
};

TEST_F(HeroTest, FollowsTheFingerWithoutOvershootAndFiresOnlyWhileItIsHeld) {
    StartFight();
    int volleys = 0;
    TheHero().OnShoot.Subscribe(*this, [&volleys] { ++volleys; });

    Steer(300);
    for (int frame = 0; frame < 15; ++frame) {
        const float before = X();
        Step();
        ASSERT_GE(X(), before);
        ASSERT_LE(X(), 300.01f);
    }
    EXPECT_NEAR(X(), 300, 1);

    // A tenth of a second at four volleys a second: the remainder is dropped, so every third frame fires.
    Stats().attackSpeed = 4;
    TheHero().Reset();
    // Steering has fired already, so the count starts again here.
    volleys = 0;
    Time::SetScale(6);
    // An interval of 0.25 seconds is first passed by the third frame, at 0.3, so twelve frames
    // hold 12 / 3 = 4 volleys.
    Step(12);
    EXPECT_EQ(volleys, 4);

    Release();
    Step(12);
    EXPECT_EQ(volleys, 4);
}

TEST_F(HeroTest, TimersRunAfterALiftInTheBandAndStandStillAfterOneAboveIt) {
    StartFight();
    TheHero().ultimateData = &ultimate;
    TapAt({0.5f, 0.3f});
    TheHero().Hit(1);
    Wait(0.5f);
    EXPECT_NEAR(TheHero().DamageCooldownTime(), 0.5f, 0.02f);

    // 0.8 lies above the band: the tap neither moves the hero, who stays at 180, nor leaves the
    // timers running. They are compared exactly because they must not advance at all.
    TapAt({0.1f, 0.8f});
    const float cooldown = TheHero().DamageCooldownTime();
    const float charge = TheHero().UltimateChargeRatio();
    Wait(1);
    EXPECT_EQ(TheHero().DamageCooldownTime(), cooldown);
    EXPECT_EQ(TheHero().UltimateChargeRatio(), charge);
    EXPECT_FLOAT_EQ(X(), 180);
}

TEST_F(HeroTest, AVolleyIsACentredRowThatSharesTheAttack) {
    struct Case {
        int bullets, attackPower;
        float multiplier;
        int attackEach;
    };
    StartFight();
    WeaponData weapon;
    weapon.weaponAnimData = TheHero().weaponData->weaponAnimData;
    weapon.bulletHorizontalGap = 12;
    TheHero().Initialize(weapon, nullptr);
    // A reference to the manager's own list, so the loop below sees it fill.
    const std::vector<Bullet*>& bullets = Context().bulletManager->ActiveBullets();

    // One bullet ignores the multiplier and keeps 7. For three, 2 * 0.4 = 0.8 is raised to 1; for
    // two, 10 * 0.75 = 7.5 is cut to 7; a product beyond the range of int stays at INT_MAX.
    for (const Case& c : {Case{1, 7, 0.4f, 7}, {3, 2, 0.4f, 1}, {2, 10, 0.75f, 7}, {2, INT_MAX, 4, INT_MAX}}) {
        Stats().bulletCount = c.bullets;
        Stats().attackPower = c.attackPower;
        weapon.multipleBulletMultiplier = c.multiplier;
        Context().bulletManager->Reset();
        // Stops at the first volley, so the list holds that one alone; sixty frames are the limit
        // if none comes.
        for (int frame = 0; frame < 60 && bullets.empty(); ++frame) {
            Steer(180);
        }

        ASSERT_EQ(std::ssize(bullets), c.bullets);
        // Half the width of the row: gaps of 12 put three bullets at 168, 180 and 192.
        const float halfRow = 6 * static_cast<float>(c.bullets - 1);
        EXPECT_NEAR(bullets.front()->Object().Position().x, 180 - halfRow, 0.01f);
        EXPECT_NEAR(bullets.back()->Object().Position().x, 180 + halfRow, 0.01f);
        EXPECT_EQ(bullets.back()->attackPoint, c.attackEach);
    }
}

TEST_F(HeroTest, DamageIsScaledByStageDifficultyAndDefense) {
    struct Case {
        float damage, stage, difficulty, defense;
        int lost;
    };
    StartFight();
    // The loss is damage * stage * difficulty * (1 - defense), cut to a whole number: 10 * 1.5 *
    // 0.75 = 11.25 costs 11. Negative defense adds damage, defense above 1 costs nothing rather
    // than healing, and a huge blow takes no more than the 100 there are. That one kills, so it
    // comes last.
    for (const Case& c : {Case{10, 1.5f, 1, 0.25f, 11},
                          {1, 40, 2, 0, 80},
                          {10, 1, 1, -0.4f, 14},
                          {10, 1, 1, 1.5f, 0},
                          {1e30f, 1, 1, 0, 100}}) {
        Stats().hp = Stats().maxHp = 100;
        Stats().defense = c.defense;
        FaceMultipliers(c.stage, c.difficulty);
        WaitOutCooldown();
        TheHero().Hit(c.damage);
        EXPECT_EQ(100 - Stats().hp, c.lost) << c.damage << " at defense " << c.defense;
    }
}

TEST_F(HeroTest, HitsDodgesHealsAndDeathAreAnnouncedInOrder) {
    StartFight();
    // Each point of a blow now costs 10 of the 30 hit points.
    FaceMultipliers(10, 1);
    Stats().hp = Stats().maxHp = 30;
    Listen();

    TheHero().Hit(1);
    // Falls within the cooldown of the first blow and announces nothing.
    TheHero().Hit(1);
    EXPECT_EQ(Heard(), "hit damaged hp ");
    WaitOutCooldown();

    TheHero().SetGodMode(true);
    TheHero().Hit(1);
    TheHero().SetGodMode(false);
    Stats().dodgeChance = 1;
    TheHero().Hit(1);
    Stats().dodgeChance = 0;
    // The dodge has started a cooldown as well, so this blow is silent even with no chance to
    // dodge.
    TheHero().Hit(1);
    EXPECT_EQ(Heard(), "dodge ");
    Wait(0.2f);
    EXPECT_TRUE(Reads("Dodge"));
    WaitOutCooldown();
    EXPECT_FALSE(Reads("Dodge"));

    // Healing from 20 by INT_MAX stops at the maximum without overflowing.
    TheHero().AddHp(INT_MAX);
    EXPECT_EQ(Stats().hp, 30);
    EXPECT_EQ(Heard(), "hp healed ");

    // Falling from 30 to 10 makes the hero killable; the earlier fall from 30 to 20 did not
    // announce that.
    TheHero().Hit(2);
    EXPECT_EQ(Heard(), "hit killable damaged hp ");
    WaitOutCooldown();
    TheHero().Hit(2);
    EXPECT_EQ(Heard(), "hit dead killable damaged hp ");
    Step();
    EXPECT_EQ(audio.TimesPlayed("hero/hurt"), 2) << "the blow that kills is heard as the death alone";
    EXPECT_EQ(audio.TimesPlayed("hero/death"), 1);
}

TEST_F(HeroTest, AnEnemyHurtsOnContact) {
    StartFight();
    FaceMultipliers(10, 1);
    const Agent& slime = Spawn("slime_large", 100, {180, 40});
    Step(2);
    EXPECT_EQ(Stats().maxHp - Stats().hp, 10 * slime.AttackPoint());
}

TEST_F(HeroTest, TheUltimateChargesLocksTheFingerAndChargesAgainOnceItHasFinished) {
    using State = Hero::UltimateState;
    StartFight();
    TheHero().ultimateData = &ultimate;
    ultimate.chargeDuration = 2;
    Wait(1);
    EXPECT_NEAR(TheHero().UltimateChargeRatio(), 0.5f, 0.01f);
    Wait(1.1f);
    EXPECT_EQ(TheHero().CurrentUltimateState(), State::Ready);

    TheHero().ActivateUltimate();
    // The finger asks for 40 while the hero is locked at 180. By 0.9 seconds the lock is over and
    // the hero has arrived, yet the ultimate spawns only between 0.9 and 1.1 seconds.
    Fight(0.4f, 40);
    EXPECT_FLOAT_EQ(X(), 180);
    Wait(0.5f);
    EXPECT_NEAR(X(), 40, 1);
    EXPECT_EQ(TheHero().CurrentUltimateState(), State::Active);
    EXPECT_EQ(TheHero().UltimateChargeRatio(), 0);

    EXPECT_EQ(ultimate.spawns, 0);
    Wait(0.2f);
    EXPECT_EQ(ultimate.spawns, 1);
    ultimate.OnUltimateFinished.Raise(ultimate);
    Step();
    EXPECT_EQ(TheHero().CurrentUltimateState(), State::Cooldown);
    EXPECT_GT(TheHero().UltimateChargeRatio(), 0);
}

TEST_F(HeroTest, TheModelBlinksThroughAnImmunityAndIsWholeAfterItAndInDeath) {
    StartFight();
    const auto hiddenFramesOf = [this](int frames) {
        int hidden = 0;
        // Looks before it steps, so the frame current at the call is counted too.
        for (int frame = 0; frame < frames; ++frame, Step()) {
            hidden += !Model().blinkSwitch->IsActiveSelf();
        }
        return hidden;
    };
    TheHero().Revive();
    // An immunity of about three seconds is some 180 frames, and the model is hidden for half of
    // them.
    EXPECT_NEAR(hiddenFramesOf(182), 90, 6);
    EXPECT_EQ(hiddenFramesOf(30), 0);

    TheHero().Hit(1e6f);
    EXPECT_EQ(hiddenFramesOf(30), 0);
}

TEST_F(HeroTest, InARunAndInAMenuItHoldsTheEquippedWeapon) {
    StartFight({.gear = {"acorn_wpn_2"}});
    auto& gear = Service<GearRegistry>();
    auto& figure = AddHeroFigure(kit::AddCanvas(SceneRoot(), "Menu", kit::Layer::Screen), 400, Catalog().gameData);
    figure.Construct(Service<Database>(), gear, Service<PlayerRegistry>());
    // Within a lambda ASSERT_EQ leaves only the lambda; the test goes on with its next line.
    const auto expectHolding = [&](const char* picture) {
        Step();
        const auto images = figure.Object().FindInChildren<HeroModel>()->weaponParentLeft->FindAllInChildren<Image>();
        // Exactly one picture: that of the weapon held before must be gone, not merely covered.
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0]->sprite.Path(), picture);
        EXPECT_EQ(Model().weaponParentLeft->FindInChildren<SpriteRenderer>()->sprite.Path(), picture);
    };

    expectHolding("weapons/acorn_2");
    gear.UnEquip(*gear.GetGearProfileById("acorn_wpn_2"));
    expectHolding("weapons/shortbow_1");

    figure.Object().FindInChildren<CharacterAnimationEvents>()->onLevelUp.Subscribe(*this, [this] { heard += "up"; });
    figure.LevelUp();
    Wait(2);
    EXPECT_EQ(Heard(), "up");
    CheckPictures();
}

TEST_F(HeroTest, AFreezeLastsLongerForMoreEnemies) {
    StartFight();
    auto& grapnel = TheHero().Object().Add<GrapnelAnimationController>();
    grapnel.grappleFreezeFrame = {2, 7};
    grapnel.enemyCountFreezeFrame = {2, 4};
    // Two enemies give the least, 2 frames, and nine are held at the most, 7. Three lie halfway
    // between the counts 2 and 4, at 4.5, which becomes 4; a single enemy freezes nothing.
    for (const auto& [enemies, frames] : {std::pair{1, 0}, {2, 2}, {3, 4}, {9, 7}}) {
        grapnel.GrappleFreezeFrame(enemies);
        int frozen = 0;
        // Counts frames and not seconds, as scaled time stands still; the limit of 20 ends the
        // loop if the freeze never does.
        for (; Time::Scale() == 0 && frozen < 20; Step()) {
            ++frozen;
        }
        EXPECT_EQ(frozen, frames) << enemies << " enemies";
    }
}

}  // namespace
}  // namespace quenvald
