/*
 * Walks through the quest and season screens and the moments at which their clocks run out. Claims
 * pay points and coins into the registries and the wallet, and restarts or crashes show what
 * reached the save. The season tests jump the clock past an end, after which the registry already
 * holds the next season, so ids, balances and remaining times are read before the jump. A pop-up
 * then reports the finished season until the player closes it.
 */
#include "framework/catalog/database.h"
#include "framework/network_time/network_time_manager.h"
#include "framework/save/save_manager.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/season_data.h"
#include "progression/quests/daily_quest_registry.h"
#include "progression/seasons/season_registry.h"
#include "support/menu_test.h"

namespace quenvald {
namespace {

class EventScreensTest : public MenuTest {
protected:
    static DailyQuestRegistry& Quests() { return Service<DailyQuestRegistry>(); }
    static SeasonRegistry& Seasons() { return Service<SeasonRegistry>(); }

    // Gives the names from top to bottom. Rows that are switched off are skipped, since they
    // remain children of the list without being shown.
    static std::vector<std::string> RowsOf(std::string_view list) {
        std::vector<std::string> names;
        for (const auto& row : FindObject(list)->FindDescendant("Content")->Children()) {
            if (row->IsActiveSelf()) names.push_back(row->name);
        }
        return names;
    }
};

TEST_F(EventScreensTest, BothScreensAreLockedForANewPlayer) {
    StartAs(Player::New);
    EXPECT_FALSE(Sees("SeasonButton"));
    Open("EventsNav");
    EXPECT_TRUE(Reads("Clear Tower 3 to unlock daily quests"));
    EXPECT_FALSE(CanTap("quest_login/Action"));
    Open("SeasonTab");
    EXPECT_TRUE(Reads("Clear Tower 3 to join the season"));
    EXPECT_FALSE(CanTap("Tier1/Free/Card"));
}

TEST_F(EventScreensTest, QuestsAreListedByStateAndPayTheirPointsOnce) {
    // Spending 700 coins overshoots the quest's goal of 500, and the screen caps it at 500/500.
    StartAs(Player::Middling, [] { Wallet().Consume("soft", 700); });
    Open("EventsNav");
    EXPECT_TRUE(Reads("500/500"));
    Tap("quest_login/Action");
    // The second tap must add nothing: one claim gives 10 points to the day's track and 10 to the
    // season's.
    Tap("quest_login/Action");
    EXPECT_EQ(RowsOf("QuestList").front(), "quest_login");
    EXPECT_EQ(Quests().DailyQuestProfile().Progress(), 10);
    EXPECT_EQ(Seasons().SeasonProfile().Progress(), 10);

    // The claimed row keeps its place while the player is looking at it. Only reopening the tab
    // sorts the list again, with the quest ready to be claimed first and the claimed one last.
    Open("SeasonTab", "QuestsTab");
    EXPECT_EQ(RowsOf("QuestList").front(), "quest_spend_coins");
    EXPECT_EQ(RowsOf("QuestList").back(), "quest_login");
}

TEST_F(EventScreensTest, TheDaysTimerCountsHoursAndNeverDays) {
    StartAs(Player::Middling);
    Open("EventsNav");
    // A day that the designers have made longer than a day.
    Redesign(Catalog().dailyQuestConfigData).duration = 27;
    // 27 hours less 56:30 leaves 26:03:30, and after the wait a little less. The text is matched
    // only up to the tens of seconds, so a few frames more or less do not matter. A timer that
    // split off days would show 2 hours instead of 26.
    const TimeSpan begun = TimeSpan::FromMinutes(56) + TimeSpan::FromSeconds(30);
    Quests().ResetDailyQuest(Service<NetworkTimeManager>().Now() - begun);
    Wait(1);
    EXPECT_TRUE(Reads("Time left: 26:03:2")) << Dump();
}

TEST_F(EventScreensTest, TheSaveHoldsAClaimTogetherWithItsReward) {
    StartAs(Player::Middling);
    const int coins = Balance("soft");
    Open("EventsNav", "SeasonTab");
    // So that the claim's own frame is the one that gets written.
    FindComponent<SaveManager>()->autoSaveTime = 0;
    Wait(61);
    Tap("Tier1/Free/Card");

    // A crash gives the game no chance to save on the way out, so what comes back is what the
    // autosave wrote. A claim saved without its coins would lose the reward, and coins without the
    // claim would let it be paid twice.
    Play("crash\nwait 3");
    EXPECT_TRUE(Seasons().IsClaimed(0, false));
    EXPECT_EQ(Balance("soft"), coins + 300);
}

// Where the player is when the season ends, and how they leave its pop-up: a quit, or a kill after a loss of focus.
struct SeasonEnd {
    const char* name;
    bool isInAClimb;
    const char* leave;
};

// GoogleTest finds this overload by its name and the argument's type, and prints the row's name in
// failures instead of its raw bytes.
void PrintTo(const SeasonEnd& end, std::ostream* out) {
    *out << end.name;
}

class SeasonEndTest : public EventScreensTest, public testing::WithParamInterface<SeasonEnd> {};

// Losing focus comes first and gets 0.1 s to take effect; the crash then skips whatever a proper
// quit would do.
constexpr const char* Kill = "focus off\nwait 0.1\ncrash";

// The empty prefix leaves the suite's name bare, and the lambda ends each test's name with the
// row's. GoogleTest requires these to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, SeasonEndTest,
                         testing::Values(SeasonEnd{"InTheMenuQuit", false, "restart"},
                                         SeasonEnd{"InTheMenuKilled", false, Kill},
                                         SeasonEnd{"InAClimbQuit", true, "restart"},
                                         SeasonEnd{"InAClimbKilled", true, Kill}),
                         [](const auto& row) { return row.param.name; });

// The season's end is paid once, and its pop-up comes back at every start, however the game was left, until it is
// closed. A start that goes straight back into a climb keeps it for the menu after the climb.
TEST_P(SeasonEndTest, ItIsPaidOnceAndShownUntilItIsClosed) {
    StartAs(Player::Middling);
    if (GetParam().isInAClimb) {
        // Plays one stage, so that there is a climb under way for the restart to resume.
        Play("tap Home/Play\nawait StartStage\ntap StartStage\nwait 1\nautoplay-until StartStage\nwait 1.1");
    }
    const int season = Seasons().SeasonProfile().SeasonId();
    const int coins = Balance("soft");
    // The cast drops the fraction of a second; the 60 s added below more than make up for it.
    const auto left = static_cast<int>(Seasons().GetSeasonInfo().remainingSeasonTime);
    // Forgets earlier sounds, so that the tally shows whether the pop-up opened after the restart,
    // however briefly.
    audio.tally.clear();
    Play("focus off\nclock " + std::to_string(left + 60) + "\nrestart\nwait 2");
    // The coins arrive at the start itself, even when a climb holds the pop-up back.
    EXPECT_EQ(Balance("soft"), coins + 300);
    // Not even for a frame in the menu that the climb is resumed from.
    EXPECT_EQ(audio.tally.contains("ui/unlock"), !GetParam().isInAClimb);
    if (GetParam().isInAClimb) {
        Play(
            "expect-scene Campaign\ntap StartStage\nwait 1\nautoplay-until PauseButton\nawait Pause\ntap Pause\n"
            "await PauseMenu//Home\ntap PauseMenu//Home");
    }

    // Read again because the climb may have earned coins of its own. From here on the balance must
    // not change, however often the pop-up returns.
    const int paid = Balance("soft");
    // Leaves twice without closing the pop-up, which must return both times; the third showing,
    // after the loop, is the one that gets closed.
    for (int start = 0; start < 2; ++start) {
        Play("await SeasonComplete//Continue");
        EXPECT_TRUE(Reads("SEASON " + std::to_string(season))) << start;
        EXPECT_TRUE(Reads("These were still waiting for you")) << start;
        EXPECT_TRUE(Reads("300")) << start;
        Play(GetParam().leave);
    }
    Play("await SeasonComplete//Continue\ntap SeasonComplete//Continue\nrestart\nwait 2");
    EXPECT_FALSE(Sees("SeasonComplete"));
    EXPECT_EQ(Balance("soft"), paid);
}

// The next season may end while the last one's pop-up is still up, say with the game behind another window.
TEST_F(EventScreensTest, ASeasonThatEndsUnderTheLastOnesPopUpJoinsIt) {
    StartAs(Player::Middling);
    const int season = Seasons().SeasonProfile().SeasonId();
    const auto left = static_cast<int>(Seasons().GetSeasonInfo().remainingSeasonTime);
    Play("clock " + std::to_string(left + 60) + "\nawait SeasonComplete//Continue");
    ASSERT_TRUE(Reads("SEASON " + std::to_string(season)));
    // The size of the first season's list, to be compared with the joint list later.
    const std::size_t rewards = Seasons().SeasonProfile().UnseenEnd()->freeRewards.size();

    const float days = Service<Database>().Current().seasonConfigData.seasonDuration;
    // The clock now stands in the pause between seasons, so the jump covers the rest of it, the
    // whole next season and one more day. That ends a second season and moves the id on by 2.
    const auto next = static_cast<int>(Seasons().GetSeasonInfo().remainingTime + (days + 1) * 86400);
    Play("focus off\nclock " + std::to_string(next) + "\nwait 3\nfocus on\nwait 1");
    ASSERT_EQ(Seasons().SeasonProfile().SeasonId(), season + 2);
    // One pop-up stands for both seasons: it carries the later number and a longer list of
    // rewards, and closing it once is enough.
    EXPECT_TRUE(Reads("SEASON " + std::to_string(season + 1)));
    EXPECT_GT(Seasons().SeasonProfile().UnseenEnd()->freeRewards.size(), rewards);
    Play("tap SeasonComplete//Continue\nwait 0.5\nrestart\nwait 2");
    EXPECT_FALSE(Sees("SeasonComplete"));
}

TEST_F(EventScreensTest, ASkipThatOutlastsItsSeasonIsNotCharged) {
    // Into the pause after the season, and into the next season.
    for (const int days : {13, 16}) {
        StartAs(Player::Middling);
        const int gems = Balance("hard");
        Open("EventsNav", "SeasonTab");
        // Opens the confirmation while the old season still runs; the jump below happens with it
        // on screen.
        Tap("SkipTier");
        const int season = Seasons().SeasonProfile().SeasonId();
        Play("clock " + std::to_string(days * 86400) + "\nwait 3");
        ASSERT_GT(Seasons().SeasonProfile().SeasonId(), season);
        // The pop-up for the season's end may lie over the confirmation and would take the tap
        // meant for it.
        if (CanTap("SeasonComplete//Continue")) Tap("SeasonComplete//Continue");
        Tap("PurchaseConfirmation//Confirm");
        EXPECT_EQ(Balance("hard"), gems) << days;
        EXPECT_EQ(Seasons().SeasonProfile().Progress(), 0) << days;
        // Brings each round to 30 days in all, 13 + 17 and 16 + 14. Without it the second round
        // would begin in the pause, and its 16 days would lead somewhere else.
        Play("clock " + std::to_string((30 - days) * 86400));
    }
}

TEST_F(EventScreensTest, TheSeasonsBadgeWaitsUntilTheTrackIsUncovered) {
    StartAs(Player::Middling);
    // 1123200 s are 13 days, which lands in the pause after the season. A reward can already be
    // claimed there, but the button must not point to a track that is still covered.
    Play("clock 1123200\nawait SeasonComplete//Continue\ntap SeasonComplete//Continue\nwait 0.5");
    ASSERT_TRUE(Seasons().CanClaimAnyReward());
    EXPECT_FALSE(Sees("SeasonButton//Notification"));

    // In two steps, because the jump starts a new day of quests, which has all badges redrawn anyway.
    const double pause = Seasons().GetSeasonInfo().remainingTime;
    // The jump stops 5 s short: after 3 s the pause has 2 s left and no badge may show, and 4 s
    // later it has been over for 2.
    Play("clock " + std::to_string(pause - 5) + "\nwait 3\nexpect-no SeasonButton//Notification\nwait 4");
    EXPECT_TRUE(Sees("SeasonButton//Notification"));
}

TEST_F(EventScreensTest, ASkipNeedsItsPriceAndATierToGoTo) {
    StartAs(Player::Middling, [] { SetBalance("hard", 29); });
    Open("EventsNav", "SeasonTab");
    Tap("SkipTier");
    Wait(0.5f);
    EXPECT_TRUE(Sees("NotEnoughCurrency"));
    EXPECT_EQ(Seasons().SeasonProfile().Progress(), 0);

    // Far more points than the track holds: the display stops at 1600/1600, and with no tier left
    // the skip button goes.
    Seasons().AddProgress(5000);
    EXPECT_FALSE(Sees("SkipTier"));
    EXPECT_TRUE(Reads("1600/1600"));
}

TEST_F(EventScreensTest, APassThatArrivesBeforeTheTrackWasBuiltShowsOnceItIs) {
    StartAs(Player::Middling);
    // Starting offline keeps the track from being built, so the pass is granted with no tiers on
    // screen to update. They have to pick it up when the network returns.
    Play("network off\nrestart\nwait 3");
    Open("EventsNav", "SeasonTab");
    Seasons().GrantPremiumPass();
    Play("network on\nwait 5");
    EXPECT_TRUE(Sees("Tier1/Premium//ToCollect"));
}

}  // namespace
}  // namespace quenvald
