/*
 * Walks through the screens of a run and checks their layout and the state they leave behind.
 * Tests open a screen with the taps and drags a player would make, wait for it to settle, and then
 * compare what is visible or run the screen audit. The helpers shorten the way: one replaces the
 * offered abilities, one kills the hero, one fills the run with loot. Since pausing stops time and
 * play, some tests also check the time scale and whether the hero may play afterwards.
 */
#include "platform/graphics/camera.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "playtest/audit.h"
#include "run/context/endless_game_context.h"
#include "run/screens/ability_choice/ability_selector_controller.h"
#include "run/screens/ground_clearance.h"
#include "run/screens/pause/pause_menu_controller.h"
#include "run/screens/revive/pay_to_revive_controller.h"
#include "run/screens/roulette/ability_roulette_controller.h"
#include "run/screens/stage_start/new_stage_controller.h"
#include "run/screens/stage_start/tower_progress_view.h"
#include "support/fight_test.h"

namespace quenvald {
namespace {

class RunScreensTest : public FightTest, public Trackable {
protected:
    void Offer(std::vector<const AbilityData*> abilities, bool canReroll = true) {
        AbilitySelectorController& selector = *Campaign().abilitySelectorController;
        // The selector may be open already from starting the stage, so it is closed before it gets
        // this offer.
        selector.Hide();
        selector.Show(AbilitySelectorController::Parameters{std::move(abilities), canReroll});
        Wait(0.5f);
    }

    void Fall() {
        TheHero().Hit(1e6f);
        // The revive screen does not come at once; this wait covers the time until it is up.
        Wait(1.4f);
    }

    static void BankPlenty() {
        Stats().softCurrency = 123456;
        // Twelve different gears, taken three apart, so the catalog needs at least 34: the last
        // index is 11 * 3 = 33.
        for (std::size_t i = 0; i < 12; ++i) {
            Stats().AddReward({Catalog().gears[i * 3]->id, 1});
        }
        Stats().AddReward({"hard", 25});
    }

    void Audit(const std::string& screen) {
        Wait(0.6f);
        EXPECT_TRUE(Sees(screen)) << screen;
        // Compared with an empty list rather than tested for emptiness, so a failure prints the
        // findings.
        EXPECT_EQ(AuditScreen(), std::vector<std::string>{}) << screen;
        CheckPictures();
    }

    static const AbilityData* Ability(std::string_view id) { return &Record<AbilityData>(id); }
};

TEST_F(RunScreensTest, EveryScreenHoldsItsLargestContentAtBothEndsOfTheScreenShapes) {
    for (const char* size : {"720x1280", "720x1680"}) {
        SCOPED_TRACE(size);
        StartRun();
        Service<PlayerRegistry>().GrantCurrency("hard", 100);
        Play(std::string("size ") + size);
        // The loot comes first, so that the stage card is audited with its strip filled.
        BankPlenty();
        Campaign().SkipStage();
        Campaign().SkipStage();
        Campaign().SkipStage();
        Wait(0.6f);
        Audit("StagePanel");

        Tap("StartStage");
        Audit("AbilityChoice");
        Tap("Ability1");
        Audit("SwipePrompt");
        Drag({0.4f, 0.3f}, {0.6f, 0.3f});
        // One more of each ability, so the fight's display is audited at its fullest.
        for (const AbilityData* ability : Catalog().abilities) {
            Stats().AddAbility(*ability);
        }
        Audit("HpBar");
        Tap("Pause");
        Audit("PauseMenu");
        Tap("Resume");
        Fall();
        Audit("ReviveScreen");
        Tap("GiveUp");
        Audit("GameOver");
        Tap("Continue");

        // The game over ended that run, so the campaign is entered again and its loot filled anew.
        EnterScene(SceneNames::Campaign);
        BankPlenty();
        Campaign().SkipChapter();
        Audit("ChapterComplete");
        Tap("Continue");

        EnterScene(SceneNames::Endless);
        Audit("FloorPanel");
        Tap("StartFloor");
        Drag({0.4f, 0.3f}, {0.6f, 0.3f});
        Fall();
        Audit("LootAtStake");
        Tap("Revive");
        FindComponent<EndlessGameContext>()->SkipLevel();
        Audit("Continue");
        Tap("Continue");
    }
}

TEST_F(RunScreensTest, TheStageCardsHintKeepsOffTheGrassOnEveryScreenShape) {
    // Where its letters are drawn, in canvas units.
    const auto letters = [](const Label& label) {
        // A label's box can be larger than its text, so the arranged bounds are shifted by the
        // box's corner and mapped to world space.
        const Rect box = label.Transform().LocalRect();
        const Rect bounds = label.Arranged().bounds;
        return label.Object().ToWorld().MapBounds({box.min + bounds.min, box.min + bounds.max});
    };

    StartRun();
    // The bare card is measured first, then the one with loot, at the same five sizes.
    for (const bool isLaden : {false, true}) {
        if (isLaden) {
            BankPlenty();
            Campaign().SkipStage();
        }
        for (const char* size : {"720x1280", "720x1440", "720x1500", "720x1560", "720x1680"}) {
            SCOPED_TRACE(std::string(size) + (isLaden ? " with loot" : ""));
            Play(std::string("size ") + size);
            Wait(1);
            const float floor = Camera::Main()->WorldToScreen({Arena::Width / 2, 0, 0}).y;
            const SceneObject& column = *FindActive("StagePanel//Column");
            const Rect hint = letters(column.FindDescendant("TapHint")->Get<Label>());
            // The floor is in pixels and has to be turned into canvas units before the depth of
            // the ground's top is taken off.
            EXPECT_LT(hint.max.y, floor / App().screen.PixelsPerCanvasUnit() - GroundClearance::GroundTopDepth);

            const Rect card = column.Get<RectTransform>().WorldRect();
            EXPECT_GT(card.min.y, 0);
            EXPECT_LT(card.max.y, App().screen.CanvasSize().y);
        }
    }
}

TEST_F(RunScreensTest, EveryAbilityFitsItsCardAndTheDetailsShowWhileTheirButtonIsHeld) {
    StartRun();
    Tap("StartStage");
    for (const AbilityData* ability : Catalog().abilities) {
        Offer({ability});
        // The finger stays down until Release, so the screen is audited once with the details and
        // once without.
        Hold("AbilityInfo");
        Wait(0.3f);
        EXPECT_TRUE(Sees("AbilityDetails"));
        EXPECT_EQ(AuditScreen(), std::vector<std::string>{}) << ability->id;
        Release();
        EXPECT_FALSE(Sees("AbilityDetails"));
        EXPECT_EQ(AuditScreen(), std::vector<std::string>{}) << ability->id;
    }
}

TEST_F(RunScreensTest, ASlotWithoutACandidateIsHiddenAndTheOthersKeepTheirAbilities) {
    StartRun();
    Tap("StartStage");
    // The null is a slot without a candidate. Pierce has to stay in the third slot and not move up
    // into the second.
    Offer({Ability("ability_attack"), nullptr, Ability("ability_pierce")}, false);
    EXPECT_FALSE(Sees("Ability2"));
    EXPECT_FALSE(Sees("Reroll"));

    Tap("Ability3");
    EXPECT_EQ(Stats().GetAbilityCount(*Ability("ability_pierce")), 1);
}

TEST_F(RunScreensTest, AnAdvertisementThatIsClosedEarlyBuysNoRerollAndNoRevive) {
    StartRun();
    Tap("StartStage");
    Wait(0.5f);
    // A snapshot of the visible texts: a reroll would change them, so equal lists mean that the
    // offer stands.
    const std::vector<std::string> offer = VisibleTexts();
    Play("tap Reroll\nawait CloseAd\ntap CloseAd\nwait 0.5");
    EXPECT_EQ(VisibleTexts(), offer);

    Tap("Ability1");
    Drag({0.4f, 0.3f}, {0.6f, 0.3f});
    Fall();
    Play("tap FreeRevive\nawait CloseAd\ntap CloseAd\nwait 0.5\nexpect FreeRevive");
    EXPECT_TRUE(TheHero().IsDown());
}

TEST_F(RunScreensTest, TheRevivePriceIsRedForAsLongAsItCannotBePaid) {
    StartFight();
    auto& wallet = Service<PlayerRegistry>();
    // Empties the wallet, whatever the player started with.
    wallet.Consume("hard", wallet.PlayerProfile().GetCurrency("hard"));
    Fall();
    const Label& price = *Context().payToReviveController->reviveCostText;
    EXPECT_TRUE(price.Text().starts_with("<color=#FF0000>"));
    EXPECT_FALSE(Sees("LootAtStake"));

    // The screen stays open, so the price must change its colour by itself when the balance does.
    wallet.GrantCurrency("hard", 1000);
    EXPECT_TRUE(price.Text().starts_with("<color=#FFFFFF>"));
}

TEST_F(RunScreensTest, ClosingThePauseMenuPutsBackWhatItFound) {
    StartFight();
    for (const char* wayOut : {"Resume", "PauseMenu//Close"}) {
        Tap("Pause");
        Wait(0.3f);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(TheHero().playEnabled);
        Tap(wayOut);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(TheHero().playEnabled);
    }

    TheHero().Hit(1e6f);
    // The fall had disabled play before the pause began, so resuming must leave it disabled. The
    // two seconds also show that the revive screen holds back while the game is paused; it comes
    // only after Resume.
    Play("tap Pause\nwait 2\nexpect-no ReviveScreen\ntap Resume");
    EXPECT_FALSE(TheHero().playEnabled);
    Play("await GiveUp");
}

TEST_F(RunScreensTest, AFightThatEndsInTheFrameOfThePauseStaysEnded) {
    const std::function<void()> endings[] = {[] { TheHero().Hit(1e6f); }, [] { Campaign().SkipStage(); }};
    for (const auto& ending : endings) {
        StartFight();
        // No frame passes between the pause and the ending. The menu opened while play was
        // enabled, and resuming must not bring that back.
        Context().pauseMenuController->Show();
        ending();
        Play("wait 0.3\ntap Resume");
        EXPECT_FALSE(TheHero().playEnabled);
    }
}

TEST_F(RunScreensTest, TheTowerClimbsFromWhereItStoodAndStartsOverAfterTheTutorial) {
    StartRun({.playsTutorials = true});
    const Image& fill = *Campaign().newStageController->towerProgress->towerBackgroundFill;
    // Gets through one stage by skipping it and reads the fill after the given time, to catch it
    // before or after its climb.
    const auto fillAfterNextStage = [&](float seconds) {
        Tap("StartStage");
        Campaign().SkipStage();
        Wait(seconds);
        return fill.fillAmount;
    };

    EXPECT_EQ(fillAfterNextStage(1.2f), 1.0f / 8);
    // A short wait finds the fill where it stood, a long one where it has climbed to. Here 0.3
    // seconds still show the 1/8 of the stage before; the next call finds 0 and eight stages to
    // go, as the tutorial is over. 1/8 is exact in a float, so it can be compared for equality.
    EXPECT_EQ(fillAfterNextStage(0.3f), 1.0f / 8);
    EXPECT_FALSE(Reads("Stages to go"));
    EXPECT_EQ(fillAfterNextStage(0.3f), 0);
    EXPECT_TRUE(Reads("Stages to go: 8"));
    EXPECT_EQ(fillAfterNextStage(0.3f), 0);
    Wait(1);
    EXPECT_EQ(fill.fillAmount, 1.0f / 8);
    EXPECT_TRUE(Reads("Stages to go: 7"));
}

TEST_F(RunScreensTest, TheRouletteGrantsTheLastIconThatItShowsAndNothingWithoutCandidates) {
    StartRun({}, SceneNames::Endless);
    Tap("StartFloor");
    Drag({0.4f, 0.3f}, {0.6f, 0.3f});
    // Keeps enemies from ending the run while the roulette rolls.
    TheHero().SetGodMode(true);

    auto& roulette = *FindComponent<AbilityRouletteController>();
    // Drops the listeners already there, so the choice reaches the test alone.
    roulette.OnAbilitySelected.Clear();
    std::vector<const AbilityData*> granted;
    int icons = 0;
    roulette.onSwitch.Subscribe(*this, [&] { ++icons; });
    roulette.OnAbilitySelected.Subscribe(*this, [&](const AbilityData& ability) { granted.push_back(&ability); });

    // Without candidates nothing opens. The counters are already listening, so an icon or a grant
    // from this call would upset the totals below.
    roulette.Show(AbilityRouletteController::Parameters{});
    EXPECT_FALSE(roulette.IsShown());

    roulette.Show(Catalog().abilities);
    Audit("Roulette");
    Wait(5);
    EXPECT_FALSE(roulette.IsShown());
    EXPECT_EQ(icons, roulette.rouletteRolls + 1);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0]->sprite, roulette.image->sprite);
}

}  // namespace
}  // namespace quenvald
