/*
 * Moves a device clock and a simulated server clock through the season calendar and checks what a
 * player keeps, is paid and carries over. Points go in through the wallet, the manager follows
 * server time to end and open seasons, the registry answers for tiers and claims, and each end is
 * noted in the fixture's completions. StartSeasons builds a manager in the current scene, so a
 * test calls it again after coming back. The completions outlive such a restart, which is how a
 * second payment would show.
 */
#include "framework/network_time/network_time_manager.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/season_data.h"
#include "progression/catalog/unlock_data.h"
#include "progression/rewards/reward_manager.h"
#include "progression/rewards/unlock_manager.h"
#include "progression/seasons/season_manager.h"
#include "progression/seasons/season_registry.h"
#include "support/bare_menu_test.h"

namespace quenvald {
namespace {

TEST(SeasonInfoTest, TheCalendarRepeatsInBothDirections) {
    SeasonConfigData config;
    config.startDate = *DateTime::ParseIso("2027-03-01T00:00:00Z");
    config.seasonDuration = 28;
    config.seasonCooldown = 2;
    // With 28 open days and 2 of cooldown, a season takes 30. Day 3001 is 100 periods plus 1 day:
    // season 101 with 27 days left. Day -1 is day 29 of the period before the first, so season 0
    // is on cooldown. Day 28 exactly still belongs to season 1 with no time left, though the open
    // season is already 2.
    const struct {
        double day;
        int number;
        bool isOnCooldown;
        double daysLeft;
        int openNumber;
    } cases[] = {{9.5, 1, false, 18.5, 1}, {28, 1, false, 0, 2}, {29, 1, true, 1, 2},
                 {30, 2, false, 28, 2},    {-1, 0, true, 1, 1},  {3001, 101, false, 27, 101}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.day);
        const SeasonInfo info = SeasonInfo::At(config.startDate + TimeSpan::FromDays(expected.day), config);
        EXPECT_EQ(info.seasonNumber, expected.number);
        EXPECT_EQ(info.isOnCooldown, expected.isOnCooldown);
        EXPECT_EQ(info.remainingTime, expected.daysLeft * 86400);
        EXPECT_EQ(info.remainingSeasonTime, expected.isOnCooldown ? 0 : info.remainingTime);
        EXPECT_EQ(info.OpenSeasonNumber(), expected.openNumber);
    }
}

// Starts on the first day of season 3. Its three tiers each pay 10 soft currency and, with the pass, 1 hard.
class SeasonTest : public BareMenuTest {
protected:
    struct Completion {
        int seasonNumber;
        std::vector<RewardInfo> free;
        std::vector<RewardInfo> premium;
    };

    void SetUp() override {
        StartInMenu();
        season = TimeSpan::FromDays(Config().seasonDuration);
        cooldown = TimeSpan::FromDays(Config().seasonCooldown);
        // Two full periods after the start date is the first moment of season 3; the extra hour
        // keeps clear of the boundary. ComeBackAfter takes a span, hence the subtraction of the
        // current time.
        ComeBackAfter(Config().startDate + season + cooldown + season + cooldown + hour - clock.now);
    }

    void StartSeasons(bool isUnlocked = true) {
        const CurrencyConfigData& currencies = Catalog().currencyConfigData;
        free.payouts = {
            {.bundlePayoutType = BundlePayoutType::Resource, .data = currencies.softCurrency, .quantity = 10}};
        premium.payouts = {
            {.bundlePayoutType = BundlePayoutType::Resource, .data = currencies.hardCurrency, .quantity = 1}};
        // The tiers point at the same two fixture bundles. The first needs 0 points, so a season
        // that ends without any points still pays one reward.
        Redesign(Config()).trackItems = {{&free, &premium, 0}, {&free, &premium, 100}, {&free, &premium, 250}};
        if (isUnlocked) Redesign(Catalog().unlockData.seasonRequirement) = {};

        auto& manager = SceneRoot().AddChild("Seasons").Add<SeasonManager>();
        manager.Construct(Wallet(), Seasons(), Service<Database>(), Service<RewardManager>(), Service<UnlockManager>(),
                          Service<NetworkTimeManager>());
        manager.OnSeasonComplete.Subscribe(*this, [this](const SeasonInfo& info, const auto& plain, const auto& paid) {
            completions.push_back({info.seasonNumber, plain, paid});
        });
        manager.Initialize();
    }

    static SeasonRegistry& Seasons() { return Service<SeasonRegistry>(); }
    static ISeasonProfile& Profile() { return Seasons().SeasonProfile(); }
    static const SeasonConfigData& Config() { return Catalog().seasonConfigData; }
    static void Earn(int points) { Wallet().GrantCurrency(Config().progressionCurrencyType->id, points); }
    // The new time reaches the manager with a server answer, so moving the clocks is followed by a
    // wait for the next poll.
    void Pass(TimeSpan span) {
        AdvanceClocks(span);
        Wait(ServerPoll);
    }

    const TimeSpan hour = TimeSpan::FromHours(1);
    TimeSpan season;
    TimeSpan cooldown;
    BundleData free;
    BundleData premium;
    std::vector<Completion> completions;
};

TEST_F(SeasonTest, PointsReachTiersAndEachRewardIsClaimedOnce) {
    StartSeasons();
    Earn(100);
    Wallet().GrantCurrency("soft", 500);
    EXPECT_EQ(Seasons().GetReachedTierIndex(), 1);
    Seasons().ClaimReward(0, false);
    EXPECT_TRUE(Seasons().CanClaimAnyReward());
    Seasons().ClaimReward(1, false);
    EXPECT_THROW(Seasons().ClaimReward(1, false), std::invalid_argument);
    EXPECT_FALSE(Seasons().CanClaimAnyReward());
    Seasons().GrantPremiumPass();
    EXPECT_TRUE(Seasons().CanClaimAnyReward());
}

TEST_F(SeasonTest, TheEndPaysWhatWasLeftAndTheCooldownBelongsToTheNextSeason) {
    StartSeasons();
    Earn(260);
    Seasons().ClaimReward(0, false);
    const int soft = Balance("soft");

    Pass(season);
    ASSERT_EQ(completions.size(), 1U);
    EXPECT_EQ(completions[0].seasonNumber, 3);
    EXPECT_EQ(completions[0].free, (std::vector<RewardInfo>{{"soft", 10}, {"soft", 10}}));
    EXPECT_TRUE(completions[0].premium.empty());
    EXPECT_EQ(Balance("soft"), soft + 20);

    EXPECT_FALSE(Seasons().CanCountPoints());
    // These 50 points are dropped: progress in season 4 later reads 5, not 55. The pass granted
    // now is held for that season.
    Earn(50);
    Seasons().GrantPremiumPass();
    EXPECT_FALSE(Seasons().HasPremium());
    EXPECT_TRUE(Seasons().HasNextPremium());

    Pass(cooldown);
    Earn(5);
    EXPECT_EQ(completions.size(), 1U);
    EXPECT_EQ(Profile().SeasonId(), 4);
    EXPECT_EQ(Profile().Progress(), 5);
    EXPECT_TRUE(Profile().ClaimedFree().empty());
    EXPECT_TRUE(Seasons().HasPremium());
}

// Its pop-up is what shows the player an end's rewards, so an end that was never seen keeps them in the next one's.
TEST_F(SeasonTest, AnEndWhosePopUpWasNeverClosedKeepsItsRewardsInTheNextEnds) {
    StartSeasons();
    Earn(100);
    Pass(season);
    ASSERT_NE(Profile().UnseenEnd(), nullptr);
    EXPECT_EQ(Profile().UnseenEnd()->freeRewards.size(), 2U);

    // Season 4 passes without points and adds its first tier to the two rewards still unseen: 2 +
    // 1 = 3, filed under the later season.
    Pass(cooldown + season);
    ASSERT_EQ(completions.size(), 2U);
    const SeasonEndSave_0_1* end = Profile().UnseenEnd();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->seasonId, 4);
    EXPECT_EQ(end->freeRewards.size(), 3U);

    Seasons().ForgetUnseenEnd();
    Pass(cooldown + season);
    ASSERT_NE(Profile().UnseenEnd(), nullptr);
    EXPECT_EQ(Profile().UnseenEnd()->freeRewards.size(), 1U);
}

TEST_F(SeasonTest, ASeasonThatEndedDuringAnAbsenceIsPaidOnceWhenServerTimeArrives) {
    StartSeasons();
    Earn(100);
    Seasons().GrantPremiumPass();
    Seasons().ClaimReward(0, true);
    const int hard = Balance("hard");

    // Into the cooldown of season 4, which the player never saw.
    http.online = false;
    ComeBackAfter(season + cooldown + season);
    StartSeasons();
    // Had these points counted for season 3, it would stand at 250 and pay a third tier; the two
    // free rewards below show that nothing counts before the server time is known.
    Earn(150);
    Wait(ServerPoll);
    EXPECT_TRUE(completions.empty());

    http.online = true;
    Wait(ServerPoll);
    ASSERT_EQ(completions.size(), 1U);
    ComeBackAfter(hour);
    StartSeasons();
    ASSERT_EQ(completions.size(), 1U);
    EXPECT_EQ(completions[0].seasonNumber, 3);
    EXPECT_EQ(completions[0].free.size(), 2U);
    EXPECT_EQ(completions[0].premium, (std::vector<RewardInfo>{{"hard", 1}}));
    EXPECT_EQ(Balance("hard"), hard + 1);
    EXPECT_EQ(Profile().SeasonId(), 5);
}

TEST_F(SeasonTest, AMenuLeftOpenThroughTheWholeCooldownStillMovesOn) {
    StartSeasons();
    Earn(100);
    http.online = false;
    Pass(season + cooldown);
    EXPECT_FALSE(Seasons().CanCountPoints());

    http.online = true;
    Wait(ServerPoll);
    Earn(5);
    EXPECT_EQ(completions.size(), 1U);
    EXPECT_EQ(Profile().SeasonId(), 4);
    EXPECT_EQ(Profile().Progress(), 5);
}

TEST_F(SeasonTest, NeitherClockSetBackNorTheDevicesSetForwardEndsASeason) {
    StartSeasons();
    Earn(100);
    clock.Advance(season + season);
    Wait(ServerPoll);
    // Both clocks go back a season, which leaves the device one season ahead of where it began and
    // the server one behind; neither may end season 3 or touch its points.
    Pass(TimeSpan{} - season);
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(Profile().SeasonId(), 3);
    EXPECT_EQ(Profile().Progress(), 100);
}

TEST_F(SeasonTest, ASeasonThatEndedInTheBackgroundEndsBeforeAnythingCountsOnTheReturn) {
    StartSeasons();
    App().SetFocused(false);
    AdvanceClocks(season + cooldown);
    App().SetFocused(true);
    // Granted before the next frame runs. The old season has to be settled first, or the 150
    // points would reach its second tier and pay two rewards instead of one.
    Earn(150);
    Step();
    ASSERT_EQ(completions.size(), 1U);
    EXPECT_EQ(completions[0].free.size(), 1U);
    EXPECT_EQ(Profile().SeasonId(), 4);
    EXPECT_EQ(Profile().Progress(), 150);
}

TEST_F(SeasonTest, AnAnswerFromBeforeTheSeasonWasJoinedMovesNobodyBack) {
    StartSeasons();
    Pass(season);
    ASSERT_EQ(completions.size(), 1U);
    Seasons().GrantPremiumPass();
    const int soft = Balance("soft");

    // From the cooldown of season 2, in the menu and as the first answer after a start.
    const TimeSpan behind = season + TimeSpan::FromDays(Config().seasonCooldown / 2) + hour;
    // The server stands one hour into the cooldown of season 3. Going back by that hour, a season
    // and half a cooldown puts it midway through the cooldown of season 2, which belongs to season
    // 3, while the profile has already joined 4.
    http.serverClock.Advance(TimeSpan{} - behind);
    Wait(ServerPoll);
    ComeBackAfter({});
    StartSeasons();
    Wait(ServerPoll);
    EXPECT_EQ(completions.size(), 1U);
    EXPECT_EQ(Profile().SeasonId(), 4);
    EXPECT_EQ(Balance("soft"), soft);

    http.serverClock.Advance(behind + cooldown);
    Wait(ServerPoll);
    Earn(5);
    EXPECT_EQ(completions.size(), 1U);
    EXPECT_EQ(Profile().SeasonId(), 4);
    EXPECT_EQ(Profile().Progress(), 5);
    EXPECT_TRUE(Seasons().HasPremium());
}

TEST_F(SeasonTest, NobodyIsToldOfASeasonThatTheyHadNoPartIn) {
    // A first visit during the cooldown, before the server has answered.
    http.online = false;
    ComeBackAfter(season);
    StartSeasons();
    http.online = true;
    Wait(ServerPoll);
    EXPECT_EQ(Profile().SeasonId(), 4);

    // The feature is still locked.
    ComeBackAfter(cooldown + season);
    // Season 4 has just ended and its first tier needs no points, so an unlocked feature would
    // have an end to report here. While locked, the profile only moves on to season 5.
    StartSeasons(false);
    EXPECT_EQ(Profile().SeasonId(), 5);
    EXPECT_TRUE(completions.empty());
}

TEST_F(SeasonTest, ASaveFromAnotherCalendarAndTrackFallsIntoStep) {
    ComeBackAfter({}, [](PlayerSave_0_5& save) {
        // Season 99 is far ahead of the calendar. -1 and 70 match no tier and the repeated 0 is
        // one claim, so of the two tiers that 100 points reach, one is left to pay.
        save.season = {.seasonId = 99, .claimedFree = {-1, 0, 0, 70}, .progress = 100};
    });
    StartSeasons();
    EXPECT_EQ(Profile().Progress(), 100);
    Pass(season);
    ASSERT_EQ(completions.size(), 1U);
    EXPECT_EQ(completions[0].free.size(), 1U);
    EXPECT_EQ(Profile().SeasonId(), 4);
}

}  // namespace
}  // namespace quenvald
