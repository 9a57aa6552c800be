#include <map>

#include "framework/localization/text_ids.h"
#include "platform/core/random.h"
#include "platform/graphics/camera.h"
#include "platform/text/world_label.h"
#include "platform/tween/tween.h"
#include "run/hud/ball_bounce_controller.h"
#include "run/hud/combo_text_controller.h"
#include "run/hud/praise_text.h"
#include "support/fight_test.h"

namespace quenvald {
namespace {

using HudTest = FightTest;

TEST_F(HudTest, OnlyASidewaysSwipeOfMoreThanFivePixelsStartsTheStage) {
    StartRun();
    Play("tap StartStage\nwait 0.5\ntap Ability1");
    const auto pixels = [](float x) { return x / App().screen.size.x; };

    Press({0.5f, 0.2f});
    Move({0.5f + pixels(4.9f), 0.5f});
    Wait(0.1f);
    EXPECT_TRUE(Sees("SwipePrompt"));
    EXPECT_FALSE(TheHero().playEnabled);

    Move({0.5f - pixels(5.1f), 0.5f});
    Wait(0.1f);
    EXPECT_FALSE(Sees("SwipePrompt"));
    EXPECT_TRUE(TheHero().playEnabled);
}

TEST_F(HudTest, AFingerOnTheBarOrTheSliderSteersAndTheKnobFollowsIt) {
    StartFight();
    const SceneObject& knob = *FindObject("PositionSlider")->FindDescendant("Knob");
    float lastKnobX = 0;
    for (const Vec2 place : {Vec2(0.2f, 0.12f), Vec2(0.6f, 0.05f)}) {
        Press(place);
        Wait(0.5f);
        Release();
        EXPECT_NEAR(TheHero().Object().Position().x, place.x * Arena::Width, 1);
        EXPECT_GT(knob.Position().x, std::exchange(lastKnobX, knob.Position().x) + 100);
    }
}

TEST_F(HudTest, TheNearDeathWarningLastsUntilAHealOrTheFall) {
    StartFight();
    const auto hitDownTo = [&](int hp) {
        Fight(1.1f);
        const int before = Stats().hp;
        TheHero().Hit(1);
        const int damage = before - Stats().hp;
        Fight(1.1f);
        Stats().hp = hp + damage;
        TheHero().Hit(1);
        Step();
    };
    EXPECT_FALSE(Sees("NearDeath"));

    hitDownTo(1);
    EXPECT_TRUE(Sees("HpBar/Damage"));
    Wait(1);
    EXPECT_FALSE(Sees("HpBar/Damage"));
    EXPECT_TRUE(Sees("NearDeath"));

    TheHero().AddHp(Stats().maxHp);
    Wait(0.1f);
    EXPECT_FALSE(Sees("NearDeath"));

    hitDownTo(0);
    EXPECT_FALSE(Sees("NearDeath"));
}

TEST_F(HudTest, PraiseComesFromAPoolAndGoesBackThere) {
    StartFight();
    const std::size_t reserve = FindComponents<PraiseText>().size();
    bool wasPraised = false;
    for (int kill = 0; kill < 12; ++kill) {
        Spawn("slime_small", 1, {180, 300}).DecrementHp(1, false);
        Wait(0.7f);
        wasPraised |= Reads("!");
        EXPECT_FALSE(Reads("Leave_Blank"));
    }
    EXPECT_TRUE(wasPraised);
    EXPECT_EQ(FindComponents<PraiseText>().size(), reserve);
}

TEST_F(HudTest, EveryEnemyThatDiesTakesAPraiseTextHoweverCloseTheOthers) {
    StartFight();
    for (const float y : {200.0f, 350.0f}) {
        for (int kill = 0; kill < 12; ++kill) {
            Spawn("slime_small", 1, {150.0f + 5.0f * static_cast<float>(kill), y}).DecrementHp(1, false);
        }
    }
    Wait(0.7f);
    EXPECT_EQ(std::ranges::count_if(FindComponents<PraiseText>(), &PraiseText::IsActiveAndEnabled), 24);
}

// Each word has a draw of its own, taken only when those before it have failed.
TEST_F(HudTest, APraiseTextsKeyComesFromAChainOfDraws) {
    const struct {
        const char* key;
        float chance;
        double share;
    } chain[] = {{TextIDs::PraiseAmazing, 0.1f, 0.1},
                 {TextIDs::PraiseAwesome, 0.2f, 0.18},
                 {TextIDs::PraiseGreat, 0.3f, 0.216},
                 {TextIDs::PraiseNice, 0.4f, 0.2016}};
    constexpr int Draws = 20000;
    RandomGenerator random(7);
    std::map<std::string, int> counts;
    for (int draw = 0; draw < Draws; ++draw) {
        RandomGenerator replay = random;
        const std::string key = PraiseText::DrawKey(random);
        std::string expected = TextIDs::LeaveBlank;
        for (const auto& link : chain) {
            if (replay.Value() < link.chance) {
                expected = link.key;
                break;
            }
        }
        ASSERT_EQ(key, expected) << draw;
        ASSERT_EQ(random, replay) << draw << ": it draws once for each word that it tries, and no more";
        ++counts[key];
    }
    const auto shareOf = [&](const std::string& key) { return counts[key] / static_cast<double>(Draws); };
    for (const auto& link : chain) {
        EXPECT_NEAR(shareOf(link.key), link.share, 0.01) << link.key;
    }
    EXPECT_NEAR(shareOf(TextIDs::LeaveBlank), 0.3024, 0.01);
}

TEST_F(HudTest, OnlyLargeBouncersShakeTheCamera) {
    StartFight();
    auto& shakes = *FindComponent<BallBounceController>();
    const auto least = static_cast<float>(shakes.bounceDataList.front().minRadius);
    for (const auto& [radius, shaken] : {std::pair{least - 1, false}, {least, true}, {500.0f, true}}) {
        shakes.ShakeCameraOnBounce(radius);
        EXPECT_EQ(IsTweening(Camera::Main()->Object()), shaken) << radius;
        Wait(1);
    }
}

TEST_F(HudTest, AComboGrowsBetweenItsLimits) {
    Start();
    auto& combo = Assemble([]() -> auto& {
        auto& text = SceneRoot().AddChild("Combo").Add<ComboTextController>();
        text.tmp = &text.Object().Add<WorldLabel>();
        return text;
    });
    for (const auto& [count, scale] : {std::pair{1, 2.0f}, {10, 2.0f}, {15, 2.5f}, {99, 3.0f}}) {
        combo.Show(count);
        EXPECT_FLOAT_EQ(combo.Object().LocalScale().x, scale) << count;
    }
    EXPECT_EQ(combo.tmp->Text(), "x99");
}

}  // namespace
}  // namespace quenvald
