/*
 * Levels up the hero on the character screen and checks the coins, the ultimate's unlocking and
 * the counters shown. Scripts passed to Play do the tapping and reading, while the wallet confirms
 * what was really bought.
 */
#include "progression/views/not_enough_currency_controller.h"
#include "support/menu_test.h"

namespace quenvald {
namespace {

using CharacterTest = MenuTest;

TEST_F(CharacterTest, LevelsAreBoughtAndOnlyTheOneThatUnlocksTheUltimateIsCelebrated) {
    StartAs(Player::New, [] { SetBalance("soft", 500); });
    Open("HeroNav");
    Play("expect-text Unlocks at hero level 3\nexpect-text 400 +30");
    Play("tap LevelUp\nwait 0.6\nexpect-text Lv. 2\nexpect-no UltimateCelebration");
    Play("tap LevelUp\nwait 0.6\naudit\ntap UltimateCelebration//Continue\nexpect-no Ultimate//Lock");
    // The restart proves that the levels were saved: three of them cost 470 of the 500 coins.
    Play("tap LevelUp\nwait 0.6\nexpect-text Lv. 4\nexpect-no UltimateCelebration\nrestart\nwait 1");
    EXPECT_EQ(Wallet().GetSelectedHeroLevel(), 4);
    EXPECT_EQ(Balance("soft"), 30);
}

TEST_F(CharacterTest, AShortfallOffersAnExchangeAndTheLastLevelLeavesNothingToBuy) {
    StartAs(Player::New);
    Open("HeroNav");
    SetBalance("soft", 0);
    // The +30 preview goes when the level cannot be afforded, yet the button still responds and
    // opens the exchange instead of buying.
    Play("expect-no-text +30\ntap LevelUp\nwait 0.6");
    EXPECT_EQ(Wallet().GetSelectedHeroLevel(), 1);
    EXPECT_TRUE(Service<NotEnoughCurrencyController>().IsShown());

    StartAs(Player::Maxed);
    Open("HeroNav");
    Play(
        "expect-no LevelUp\nexpect MaxLevel\nexpect-text Royal Phoenix\ntap RosterTab\nexpect "
        "HeroCard//HeroFigure//Hood");
}

TEST_F(CharacterTest, TheTokenCounterShortensWhatItHasNoRoomFor) {
    StartAs(Player::Maxed);
    Open("HeroNav");
    // 99,999 still fits in full; two billion, close to the largest int, is cut to two decimals and
    // a letter.
    for (const auto& [balance, text] : {std::pair{99'999, "99,999"}, {2'000'000'000, "2.00B"}}) {
        SetBalance("hero_tokens", balance);
        Play("wait 0.1\naudit\nexpect-text " + std::string(text));
    }
}

}  // namespace
}  // namespace quenvald
