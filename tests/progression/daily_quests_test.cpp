/*
 * Plays out daily quest days in a bare menu: deeds raise objective counts, claimed objectives give
 * progress, progress opens chests, and the server's time ends the day. The fixture moves the
 * device's clock and the server's clock together or apart, waits for a poll, then reads the
 * registry's profile and a counter of resets. Tests write their filters and goals straight into
 * the catalog entries, so a count depends on what was redesigned before the deeds. After a
 * restart, subscriptions have to be made again.
 */
#include "framework/events/event_dispatcher.h"
#include "framework/events/game_events.h"
#include "framework/network_time/network_time_manager.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/quest_objective_data.h"
#include "progression/catalog/store_data.h"
#include "progression/events/progression_events.h"
#include "progression/gear/gear_registry.h"
#include "progression/quests/daily_quest_registry.h"
#include "support/bare_menu_test.h"

namespace quenvald {
namespace {

class DailyQuestTest : public BareMenuTest {
protected:
    static DailyQuestRegistry& Quests() { return Service<DailyQuestRegistry>(); }
    static IDailyQuestProfile& Day() { return Quests().DailyQuestProfile(); }
    static EventDispatcher& Events() { return Service<EventDispatcher>(); }
    static const DailyQuestConfigData& Config() { return Catalog().dailyQuestConfigData; }
    // The catalog gives the length in hours. Time steps are derived from it, so they follow the
    // content if the length changes.
    static TimeSpan DayLength() { return TimeSpan::FromHours(Config().duration); }

    // Finds the first objective of the asked type by dynamic_cast and hands it out writable
    // through Redesign. A second objective of the same kind is not reached. The throw makes
    // missing content fail the test by name instead of through a null reference.
    template <class Kind>
    static Kind& Objective() {
        for (const QuestObjectiveData* objective : Config().questObjectives) {
            if (const auto* found = dynamic_cast<const Kind*>(objective)) return Redesign(*found);
        }
        throw std::logic_error("the content lacks a kind of objective");
    }

    // A day has no record for an objective until something has counted for it, so a missing record
    // reads as zero.
    static int CountOf(const QuestObjectiveData& objective) {
        IQuestObjectiveProfile* record = Quests().GetQuestObjectiveProfileById(objective.id);
        return record ? record->count : 0;
    }

    // Subscribes to the registry that is running now. A test that restarts the game has to call
    // this again, or later resets go unheard.
    void CountResets() {
        Quests().OnReset.Subscribe(*this, [this] { ++resets; });
    }
    // Moves both clocks, then waits one poll so that the game can hear the server's new time. With
    // `http.online` off the poll brings no answer, and the time passes unnoticed. To move a single
    // clock, tests call Advance on `clock` or `http.serverClock`.
    void Pass(TimeSpan span) {
        AdvanceClocks(span);
        Wait(ServerPoll);
    }

    int resets = 0;
};

TEST_F(DailyQuestTest, EachKindCountsItsOwnDeedsThroughItsFilter) {
    StartInMenu();
    for (const QuestObjectiveData* objective : Config().questObjectives) {
        // A goal far above any amount used below, because a count stops at its goal.
        Redesign(*objective).count = 1000;
    }
    const auto& chests = Catalog().storeConfigData.chests;
    GearRegistry& gear = Service<GearRegistry>();
    const RarityData& rarity = gear.GetRarity(*Catalog().GetGearById("shortbow_wpn_2"));
    // From here each filter is narrowed to one chest, currency, rarity or mode, so that the deeds
    // below can include some that must not count.
    Objective<ChestOpenedQuestObjectiveData>().chestData = chests[1];
    Objective<CurrencySpentQuestObjectiveData>().currencyToSpend = Catalog().currencyConfigData.softCurrency;
    Objective<GearCollectQuestObjectiveData>().rarity = &rarity;
    Objective<GearUpgradeQuestObjectiveData>().rarity = &rarity;
    Objective<PlayQuestObjectiveData>().anyGameMode = false;
    Objective<PlayQuestObjectiveData>().gameMode = GameMode::ENDLESS;
    // Exactly what the spending step below consumes.
    Wallet().GrantCurrencies({{"soft", 50}, {"hard", 7}});
    Quests().ResetDailyQuest();

    // Runs the deeds, then checks the whole list: the given amount for the counted objective and
    // zero for the others, so a deed that leaks into another kind shows. Objectives are compared
    // by address, which works because Objective returns the catalog's own entry. The reset at the
    // end lets the next call start from zero.
    const auto expectCounts = [](const QuestObjectiveData& counted, int amount, const auto& deeds) {
        deeds();
        for (const QuestObjectiveData* objective : Config().questObjectives) {
            EXPECT_EQ(CountOf(*objective), objective == &counted ? amount : 0)
                << objective->id << " for " << counted.id;
        }
        Quests().ResetDailyQuest();
    };
    expectCounts(Objective<ChestOpenedQuestObjectiveData>(), 2, [&] {
        for (const ChestData* chest : {chests[1], chests[0], chests[1]}) {
            Events().Dispatch(ChestOpenedEvent{{}, chest});
        }
    });
    // Spending counts by amount, not by payment: 50 soft count, the 7 hard are filtered out, so
    // neither 57 nor 1 would pass.
    expectCounts(Objective<CurrencySpentQuestObjectiveData>(), 50, [] {
        Wallet().Consume("soft", 50);
        Wallet().Consume("hard", 7);
    });
    // Collecting counts pieces: of 5 and 3 only the 3 with the chosen rarity count.
    expectCounts(Objective<GearCollectQuestObjectiveData>(), 3, [&] {
        gear.AddGears({{"shortbow_wpn_1", 5}, {"shortbow_wpn_2", 3}});
    });
    expectCounts(Objective<GearUpgradeQuestObjectiveData>(), 2, [] {
        for (const char* gearId : {"shortbow_wpn_2", "shortbow_wpn_3", "shortbow_wpn_2"}) {
            Events().Dispatch(GearUpgradeEvent{{}, gearId});
        }
    });
    expectCounts(Objective<PlayQuestObjectiveData>(), 2, [] {
        for (const GameMode mode : {GameMode::ENDLESS, GameMode::CAMPAIGN, GameMode::ENDLESS}) {
            Events().Dispatch(GameStartEvent{.gameMode = mode});
        }
    });
    // A store purchase and a bundle feed the same objective, one each.
    expectCounts(Objective<PurchaseQuestObjectiveData>(), 2, [] {
        Events().Dispatch(PurchaseCompleteEvent{});
        Events().Dispatch(BundleBoughtEvent{});
    });
    expectCounts(Objective<HeroLevelUpQuestObjectiveData>(), 1, [] { Events().Dispatch(HeroLevelUpEvent{}); });
    expectCounts(Objective<TalentRollQuestObjectiveData>(), 1, [] { Events().Dispatch(TalentRolledEvent{}); });
    expectCounts(Objective<LoginQuestObjectiveData>(), 1, [] { Events().Dispatch(LoginEvent{}); });
}

TEST_F(DailyQuestTest, AnObjectiveCompletesOnceAndItsPointsOpenAChest) {
    StartInMenu();
    Quests().ResetDailyQuest();
    const DailyQuestRewardData& chest = Config().dailyQuestRewards.front();
    auto& collect = Objective<GearCollectQuestObjectiveData>();
    collect.count = 2;
    // No rarity means that gear of any rarity counts.
    collect.rarity = nullptr;
    // One claim yields just enough points for the first chest.
    collect.reward.quantity = chest.goal.quantity;
    std::vector<std::string> completed;
    Events().Add<DailyQuestCompleteEvent>(
        *this, [&](const DailyQuestCompleteEvent& event) { completed.push_back(event.dailyQuestId); });

    EXPECT_FALSE(Quests().CanClaimAnyQuestObjectives());
    // Seven pieces against a goal of two: the count stops at 2 and the completion is announced
    // once, although more gear arrives in the same call.
    Service<GearRegistry>().AddGears({{"shortbow_wpn_1", 2}, {"shortbow_wpn_2", 1}, {"shortbow_wpn_3", 4}});
    EXPECT_EQ(CountOf(collect), 2);
    EXPECT_EQ(completed, std::vector{collect.id});
    EXPECT_TRUE(Quests().CanClaimAnyQuestObjectives());
    // Completing alone gives no points; they come with the claim below.
    EXPECT_FALSE(Quests().CanClaimAnyReward());

    Quests().ClaimObjectiveReward(collect);
    EXPECT_FALSE(Quests().CanClaimAnyQuestObjectives());
    EXPECT_TRUE(Quests().CanClaimAnyReward());
    // A reward that is not among the catalog's chests throws and leaves the real one claimable.
    EXPECT_THROW(Quests().ClaimReward(DailyQuestRewardData{}), std::out_of_range);
    Quests().ClaimReward(chest);

    ComeBackAfter(TimeSpan::FromHours(1));
    EXPECT_EQ(Day().Progress(), Config().dailyQuestRewards.front().goal.quantity);
    EXPECT_FALSE(Quests().CanClaimAnyReward());
}

TEST_F(DailyQuestTest, OnlyTheServersTimeEndsTheDay) {
    StartInMenu();
    // Gives the day some progress, so that the zero at the end proves a new day.
    Quests().ClaimObjectiveReward(Objective<LoginQuestObjectiveData>());
    CountResets();

    // The device's clock goes three days ahead, three behind and back to where it was, with a poll
    // after each jump, while the server's stays put.
    for (const int days : {3, -6, 3}) {
        clock.Advance(TimeSpan::FromDays(days));
        Wait(ServerPoll);
    }
    Pass(DayLength() - TimeSpan::FromMinutes(1));
    http.online = false;
    Wait(ServerPoll);
    // Now a minute past the end by both clocks, but no server answer has said so.
    Pass(TimeSpan::FromMinutes(2));
    EXPECT_EQ(resets, 0);

    http.online = true;
    Wait(2 * ServerPoll);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Day().Progress(), 0);
    EXPECT_TRUE(Day().QuestObjectives().empty());
}

TEST_F(DailyQuestTest, ADeviceThatIsADayBehindStillGetsWholeDays) {
    StartInMenu();
    CountResets();
    // Only the server moves, which leaves the device a whole day behind for the rest of the test.
    http.serverClock.Advance(DayLength());
    Wait(2 * ServerPoll);
    EXPECT_EQ(resets, 1);
    Pass(DayLength() - TimeSpan::FromMinutes(1));
    EXPECT_EQ(resets, 1);
    Pass(TimeSpan::FromMinutes(1));
    EXPECT_EQ(resets, 2);
}

// How far the device's clock is from the server's, and whether it was so already when the first day began, before
// the server had answered.
struct Skew {
    // Positive puts the device ahead of the server, negative behind.
    int seconds;
    bool fromTheStart;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Skew.
// Without it a failing parameter would be shown as raw bytes.
void PrintTo(const Skew& skew, std::ostream* out) {
    *out << skew.seconds << (skew.fromTheStart ? " from the start" : "");
}

class SkewedDailyQuestTest : public DailyQuestTest, public testing::WithParamInterface<Skew> {};

// A minute short of 24 hours behind, three days behind, an hour ahead, and ten days ahead both
// ways.
INSTANTIATE_TEST_SUITE_P(, SkewedDailyQuestTest,
                         testing::Values(Skew{-86340, false}, Skew{-3 * 86400, false}, Skew{3600, false},
                                         Skew{864000, false}, Skew{864000, true}));

TEST_P(SkewedDailyQuestTest, ADayLastsItsLengthByTheServersClock) {
    const TimeSpan skew = TimeSpan::FromSeconds(GetParam().seconds);
    // Set before the start, so the first day begins by the wrong clock and the first server answer
    // has to correct it.
    if (GetParam().fromTheStart) clock.Advance(skew);
    StartInMenu();
    if (GetParam().fromTheStart) {
        Wait(ServerPoll);
    } else {
        clock.Advance(skew);
        // Ends the day that began while the clocks agreed; the one measured below begins under the
        // skew.
        Pass(DayLength());
    }
    const auto left = [] { return Quests().GetRemainingTime(Service<NetworkTimeManager>().Now()).TotalSeconds(); };
    EXPECT_NEAR(left(), DayLength().TotalSeconds(), 5);

    // Putting the clock right changes nothing either.
    CountResets();
    clock.Advance(TimeSpan{} - skew);
    Pass(DayLength() - TimeSpan::FromMinutes(1));
    EXPECT_EQ(resets, 0);
    EXPECT_GT(left(), 0);
    // This lands about a minute past the end, yet almost the full length is left: the next day
    // starts when the turn is noticed, not where the old one ended.
    Pass(TimeSpan::FromMinutes(2));
    EXPECT_EQ(resets, 1);
    EXPECT_NEAR(left(), DayLength().TotalSeconds(), 5);
}

// A server that answers from more than a day behind, as a cached page or a slow request would: in the menu, or as the
// first answer after a start.
class StaleAnswerTest : public DailyQuestTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(, StaleAnswerTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterAStart" : "InTheMenu"; });

TEST_P(StaleAnswerTest, NeitherMovesNorEndsADayThatTheServerHasSeen) {
    StartInMenu();
    // The server has to confirm the day before a stale answer can be told from a first one.
    Wait(ServerPoll);
    Quests().ClaimObjectiveReward(Objective<LoginQuestObjectiveData>());
    Pass(TimeSpan::FromHours(5));
    const std::string start = Day().Timestamp();
    CountResets();

    const TimeSpan behind = DayLength() + TimeSpan::FromHours(1);
    // The day is 5 hours old, so the server now names a time before its start: with a 24-hour day,
    // 20 hours before.
    http.serverClock.Advance(TimeSpan{} - behind);
    if (GetParam()) {
        ComeBackAfter({});
        CountResets();
    }
    Wait(ServerPoll);
    EXPECT_EQ(Day().Timestamp(), start);

    http.serverClock.Advance(behind);
    // 5 hours plus the length less 6 is an hour before the end. The 2 hours below then cross it,
    // which shows that the stale answer did not shift the end.
    Pass(DayLength() - TimeSpan::FromHours(6));
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(Day().Timestamp(), start);
    EXPECT_GT(Day().Progress(), 0);
    Pass(TimeSpan::FromHours(2));
    EXPECT_EQ(resets, 1);
}

TEST_F(DailyQuestTest, ComingBackTheNextDayCountsAsThatDaysLogin) {
    StartInMenu();
    Quests().ClaimObjectiveReward(Objective<LoginQuestObjectiveData>());
    http.online = false;
    ComeBackAfter(DayLength());
    // Offline the old day stands, even though a full length has passed.
    EXPECT_GT(Day().Progress(), 0);

    http.online = true;
    Wait(ServerPoll);
    EXPECT_EQ(Day().Progress(), 0);
    // The login took place before the server's answer opened the new day, and still counts in it.
    EXPECT_EQ(CountOf(Objective<LoginQuestObjectiveData>()), 1);
}

// The daily-quest screen announces a login whenever the focus comes back, and it hears of the return first.
class LoginOnReturn final : public Component {
public:
    void FocusChanged(bool focused) override {
        if (focused) Service<EventDispatcher>().Dispatch(LoginEvent{});
    }
};

TEST_F(DailyQuestTest, ReturningOnANewDayIsItsLoginAndItsFirstDeedsCountInIt) {
    StartInMenu();
    SceneRoot().AddChild("QuestScreen").Add<LoginOnReturn>();
    Wait(ServerPoll);
    const QuestObjectiveData& login = Objective<LoginQuestObjectiveData>();
    const QuestObjectiveData& gear = Objective<GearCollectQuestObjectiveData>();
    // So that a login counted twice shows.
    Redesign(login).count = 2;
    Quests().ClaimObjectiveReward(login);
    // Asleep, the game runs no frames. Behind another window it runs on, and the day may turn before the player is
    // back.
    for (const bool isAsleep : {true, false}) {
        SCOPED_TRACE(isAsleep ? "asleep" : "behind another window");
        App().SetFocused(false);
        if (isAsleep) {
            // No poll runs here, so the turn is first noticed when the focus returns.
            AdvanceClocks(DayLength());
        } else {
            // Here polls go on without the focus, and the day turns during the second wait.
            Pass(TimeSpan::FromHours(1));
            Pass(DayLength());
        }
        App().SetFocused(true);
        // Added right after the focus returns, with no wait between, so the new day must already
        // be open by then.
        Service<GearRegistry>().AddGears({{"shortbow_wpn_1", 1}});
        EXPECT_EQ(CountOf(login), 1);
        EXPECT_EQ(CountOf(gear), 1);
        EXPECT_EQ(Day().Progress(), 0);
        // Leaves progress behind, so that the zero in the next round means something again.
        Quests().ClaimObjectiveReward(login);
    }

    // A return on the same day keeps it.
    App().SetFocused(false);
    Pass(TimeSpan::FromHours(1));
    App().SetFocused(true);
    EXPECT_EQ(CountOf(gear), 1);
    EXPECT_GT(Day().Progress(), 0);
}

TEST_F(DailyQuestTest, ADayThatDoesNotFitTheCatalogPlaysOn) {
    StartInMenu();
    ComeBackAfter({}, [](PlayerSave_0_5& save) {
        // An objective the catalog lacks, a single claimed flag for the whole list of chests, and
        // progress beyond the goals.
        save.dailyQuest.questObjectives = {{"tame_a_dragon", 9, false}};
        save.dailyQuest.claimedRewards = {true};
        save.dailyQuest.progress = 100000;
    });
    EXPECT_TRUE(Quests().CanClaimAnyReward());
    // The last chest must be claimable although the saved flags need not reach that far.
    Quests().ClaimReward(Config().dailyQuestRewards.back());
    EXPECT_TRUE(Day().ClaimedRewards().front());
    EXPECT_EQ(CountOf(Objective<LoginQuestObjectiveData>()), 1);

    ComeBackAfter({}, [](PlayerSave_0_5& save) {
        // The unknown record has to survive being loaded and saved again.
        EXPECT_EQ(save.dailyQuest.questObjectives.front().id, "tame_a_dragon");
        save.dailyQuest.timestamp = "Tuesday";
    });
    EXPECT_EQ(Day().Progress(), 0) << "a day without a start is a new day";
    CountResets();
    Pass(DayLength());
    EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace quenvald
