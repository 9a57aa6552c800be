/*
 * Checks what the player sees and touches in a fight: the swipe that starts a stage, steering, the
 * near-death warning, praise texts, layout, camera shake and the combo text. Several tests act
 * through the screen, pressing at shares of its width and height, then let time pass and ask which
 * named objects or texts are visible. Others call a component directly: the praise draw runs on a
 * generator of its own, and the combo text is assembled by hand, so neither needs a fight.
 */
#include <map>

#include <fmt/format.h>

#include "framework/localization/text_ids.h"
#include "platform/core/random.h"
#include "platform/graphics/camera.h"
#include "platform/text/world_label.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "progression/catalog/game_data.h"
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
    // Turns pixels into the share of the screen's width that Press and Move expect.
    const auto pixels = [](float x) { return x / App().screen.size.x; };

    Press({0.5f, 0.2f});
    // Climbs by 0.3 of the height but goes only 4.9 pixels sideways, which shows that the vertical
    // part does not count.
    Move({0.5f + pixels(4.9f), 0.5f});
    Wait(0.1f);
    EXPECT_TRUE(Sees("SwipePrompt"));
    EXPECT_FALSE(TheHero().playEnabled);

    // Now 5.1 pixels to the left of where the finger went down.
    Move({0.5f - pixels(5.1f), 0.5f});
    Wait(0.1f);
    EXPECT_FALSE(Sees("SwipePrompt"));
    EXPECT_TRUE(TheHero().playEnabled);
}

TEST_F(HudTest, AFingerOnTheBarOrTheSliderSteersAndTheKnobFollowsIt) {
    StartFight();
    const SceneObject& knob = *FindObject("PositionSlider")->FindDescendant("Knob");
    float lastKnobX = 0;
    // Two heights near the bottom edge; the second place is further right, so the knob must
    // advance.
    for (const Vec2 place : {Vec2(0.2f, 0.12f), Vec2(0.6f, 0.05f)}) {
        Press(place);
        Wait(0.5f);
        Release();
        EXPECT_NEAR(TheHero().Object().Position().x, place.x * Arena::Width, 1);
        // Compares and stores in one go: the knob must lie more than 100 units right of its last
        // place, which counts as 0 at first.
        EXPECT_GT(knob.Position().x, std::exchange(lastKnobX, knob.Position().x) + 100);
    }
}

TEST_F(HudTest, TheNearDeathWarningLastsUntilAHealOrTheFall) {
    StartFight();
    // Lands the hero on exactly the given hit points. The first blow measures what Hit(1) costs
    // under the current stats, the hit points are then set that much above the goal, and the
    // second blow takes it off. Each 1.1 seconds outlasts the cooldown, within which a blow would
    // not count.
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
    // The damage mark on the bar passes within a second, while the warning stays.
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
    // Counted before the first kill; an equal count at the end shows that the pool has neither
    // grown nor shrunk.
    const std::size_t reserve = FindComponents<PraiseText>().size();
    bool wasPraised = false;
    for (int kill = 0; kill < 12; ++kill) {
        Spawn("slime_small", 1, {180, 300}).DecrementHp(1, false);
        Wait(0.7f);
        // A kill may draw a blank, so one praise among the twelve is enough.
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
    // Two rows of twelve make 24. Texts are counted and not words, so one that drew a blank counts
    // as well, and 0.7 seconds is short enough for none to have gone back.
    EXPECT_EQ(std::ranges::count_if(FindComponents<PraiseText>(), &PraiseText::IsActiveAndEnabled), 24);
}

// Each word has a draw of its own, taken only when those before it have failed.
TEST_F(HudTest, APraiseTextsKeyComesFromAChainOfDraws) {
    // The share is the chance times the odds that the earlier words failed: 0.9 * 0.2 = 0.18, 0.9
    // * 0.8 * 0.3 = 0.216, 0.9 * 0.8 * 0.7 * 0.4 = 0.2016. What is left, 0.3024, is blank.
    const struct {
        const char* key;
        float chance;
        double share;
    } chain[] = {{TextIDs::PraiseAmazing, 0.1f, 0.1},
                 {TextIDs::PraiseAwesome, 0.2f, 0.18},
                 {TextIDs::PraiseGreat, 0.3f, 0.216},
                 {TextIDs::PraiseNice, 0.4f, 0.2016}};
    constexpr int Draws = 20000;
    // A fixed seed keeps the counts the same on each run.
    RandomGenerator random(7);
    std::map<std::string, int> counts;
    for (int draw = 0; draw < Draws; ++draw) {
        // A copy in the same state. It walks the chain beside DrawKey, and equal generators
        // afterwards show that both took the same number of draws.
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
        // With 20000 draws, 0.01 is over three standard deviations for each of these shares.
        EXPECT_NEAR(shareOf(link.key), link.share, 0.01) << link.key;
    }
    EXPECT_NEAR(shareOf(TextIDs::LeaveBlank), 0.3024, 0.01);
}

TEST_F(HudTest, WhatFliesUpReachesTheTopBarAndTheFloorStaysWithinReachOnEveryScreenShape) {
    // With the ultimate's button, and the loot counter that shows from the first find on.
    StartFight({.heroLevel = 3});
    FindObject("RunLoot")->SetActive(true);
    // Throws for a missing name, which fails the test with that name instead of following a null
    // pointer.
    const auto piece = [this](const char* name) -> const SceneObject& {
        if (const SceneObject* found = FindActive(name)) return *found;
        throw std::runtime_error(std::string(name) + " is not on screen");
    };
    // In pixels from the screen's lower left.
    const auto lowestEdge = [&piece](std::initializer_list<const char*> names) {
        // Starts at the top of the screen and takes in the nested elements too, as a child may
        // hang below its parent.
        float edge = App().screen.size.y;
        for (const char* name : names) {
            for (const RectTransform* element : piece(name).FindAllInChildren<RectTransform>()) {
                edge = std::min(edge, element->WorldRect().min.y * App().screen.PixelsPerCanvasUnit());
            }
        }
        return edge;
    };
    const auto highestEdge = [&piece](std::initializer_list<const char*> names) {
        float edge = 0;
        for (const char* name : names) {
            // Only the named object's own rectangle counts here, without its children.
            edge = std::max(edge, piece(name).Get<RectTransform>().WorldRect().max.y);
        }
        return edge * App().screen.PixelsPerCanvasUnit();
    };

    // The last has a notch at the top.
    for (const auto& [size, notch] : {std::pair{"720x1280", 0.0f},
                                      {"720x1440", 0.0f},
                                      {"720x1560", 0.0f},
                                      {"720x1680", 0.0f},
                                      {"720x1680", 90.0f}}) {
        SCOPED_TRACE(fmt::format("{} with a notch of {}", size, notch));
        // Set before the size changes, so the layout for the new size can take the notch into
        // account.
        App().screen.topInset = notch;
        Play(std::string("size ") + size);
        const float height = App().screen.size.y;
        const Camera& camera = *Camera::Main();
        const float ceiling = camera.WorldToScreen({Arena::Width / 2, Arena::Height, 0}).y;
        const float floor = camera.WorldToScreen({Arena::Width / 2, 0, 0}).y;

        const float barEdge =
            lowestEdge({"PauseButton//Pause", "StageBanner//Banner", "CoinCounter//RunCoins", "CoinCounter//RunLoot"});
        EXPECT_GE(ceiling, barEdge - 0.01f);
        // The floor rises above its usual place only as far as it must, and only then is none of the arena lost
        // beyond the top.
        if (floor / height > Arena::FloorShareOfScreen + 1e-4f) {
            EXPECT_NEAR(ceiling, barEdge, 0.01f);
        } else {
            EXPECT_NEAR(floor / height, Arena::FloorShareOfScreen, 1e-4f);
        }

        // The hero stands above the controls at the bottom, in the band where the finger steers.
        EXPECT_GT(floor, highestEdge({"HitPoints", "Ultimate/Charge"}));
        EXPECT_LT(floor / height, Catalog().gameData.inputArea.y);
        for (const float x : {0.2f, 0.8f}) {
            // Presses at the very height of the floor, which must still count as steering.
            Press({x, floor / height});
            Wait(0.5f);
            EXPECT_NEAR(TheHero().Object().Position().x, x * Arena::Width, 1);
        }
        Release();
    }
}

TEST_F(HudTest, OnlyLargeBouncersShakeTheCamera) {
    StartFight();
    auto& shakes = *FindComponent<BallBounceController>();
    // The first entry's least radius is itself enough to shake the camera; one less is not.
    const auto least = static_cast<float>(shakes.bounceDataList.front().minRadius);
    for (const auto& [radius, shaken] : {std::pair{least - 1, false}, {least, true}, {500.0f, true}}) {
        shakes.ShakeCameraOnBounce(radius);
        EXPECT_EQ(IsTweening(Camera::Main()->Object()), shaken) << radius;
        // Lets the shake end, or the next case would find the old one still running.
        Wait(1);
    }
}

TEST_F(HudTest, AComboGrowsBetweenItsLimits) {
    Start();
    // The trailing return type keeps the lambda from returning a copy of the component. Its label
    // is wired here, before Show is called.
    auto& combo = Assemble([]() -> auto& {
        auto& text = SceneRoot().AddChild("Combo").Add<ComboTextController>();
        text.tmp = &text.Object().Add<WorldLabel>();
        return text;
    });
    // Counts of 1 and 10 both give 2, 15 gives 2.5, and 99 is held at 3 though the text still
    // shows the full count.
    for (const auto& [count, scale] : {std::pair{1, 2.0f}, {10, 2.0f}, {15, 2.5f}, {99, 3.0f}}) {
        combo.Show(count);
        EXPECT_FLOAT_EQ(combo.Object().LocalScale().x, scale) << count;
    }
    EXPECT_EQ(combo.tmp->Text(), "x99");
}

}  // namespace
}  // namespace quenvald
