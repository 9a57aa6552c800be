/*
 * Checks how loot and coins are earned, shown, kept and lost in a run. The fixture points the
 * chapter's stages at one table that yields only keys, then raises the spawner's and the
 * campaign's events by hand, so a test can go through stages without fighting them. Drops wait as
 * pending until their stage completes, and only then join the run's rewards.
 */
#include "platform/text/label.h"
#include "progression/catalog/chapter_data.h"
#include "run/loot/acquired_loot_controller.h"
#include "run/loot/reward_controller.h"
#include "support/fight_test.h"
#include "support/log_watch.h"

namespace quenvald {
namespace {

// A chapter whose stages all drop from one table of the test's own.
class LootTest : public FightTest {
protected:
    void StartWithLoot(IntVec2 dropRange, int maxDropsPerStage) {
        StartFight();
        _table.items = {{1, {&Record<CurrencyTypeData>("key"), 1}}};
        auto& chapter = const_cast<ChapterData&>(Campaign().CurrentChapter());
        chapter.guaranteedDropRange = dropRange;
        for (const StageData* stage : chapter.stages) {
            const_cast<StageData*>(stage)->primaryLootTable = {&_table, maxDropsPerStage};
        }
        // Raised again after the edits, so that listeners prepare the stage with the new limits.
        Campaign().OnStageLoaded.Raise();
    }

    void KillSpawned(int count) {
        for (int i = 0; i < count; ++i) {
            Agent& agent = Spawn("slime_small", 1, {100, 200});
            // Announced by hand, so that listeners know of the agent before it dies.
            Context().spawner->OnSpawn.Raise(agent);
            agent.Destroy(true);
        }
    }

    // Answers the number of drops in each stage, with a few enemies in each.
    std::vector<int> DropsOfStages(int stages) {
        std::vector<int> drops;
        for (int i = 0; i < stages; ++i) {
            KillSpawned(4);
            // Read before the stage completes, since completion empties the pending list.
            drops.push_back(Pending());
            Campaign().OnStageComplete.Raise(Campaign().CurrentStage());
            ++Stats().stageIndex;
            Campaign().OnStageLoaded.Raise();
        }
        return drops;
    }

    static int Pending() { return static_cast<int>(Campaign().rewardController->PendingDrops().size()); }
    static int Balance(const std::string& id) { return Service<PlayerRegistry>().PlayerProfile().GetCurrency(id); }

private:
    // The stages are given its address, so it lives in the fixture and not in StartWithLoot.
    LootTableData _table;
};

TEST_F(LootTest, TheLeastDropsAreSpreadOverTheChapterAndTheMostAreNotPassed) {
    StartWithLoot({4, 5}, 0);
    // The table allows no drops of its own here, so these come from the guaranteed least of four,
    // one in each second stage.
    EXPECT_EQ(DropsOfStages(6), (std::vector{1, 0, 1, 0, 1, 0}));

    StartWithLoot({0, 5}, 2);
    // Two a stage until the chapter's five are reached: 2 + 2 + 1.
    EXPECT_EQ(DropsOfStages(4), (std::vector{2, 2, 1, 0}));
    EXPECT_EQ(Stats().RewardCount(), 5);
}

TEST_F(LootTest, ADropFliesToTheCounterSurvivesAReviveAndIsLostWithItsStage) {
    StartWithLoot({0, 9}, 1);
    const int keys = Balance("key");
    DropsOfStages(1);
    Wait(2);

    // The first stage's key is banked; this second one is still pending, and the counter adds both
    // to 2.
    KillSpawned(1);
    Wait(0.5f);
    Wait(0.8f);
    EXPECT_TRUE(Sees("FlyingLoot"));
    Wait(0.4f);
    EXPECT_FALSE(Sees("FlyingLoot"));
    EXPECT_EQ(FindObject("RunLoot")->FindInChildren<Label>()->Text(), "2");

    Service<PlayerRegistry>().GrantCurrency("hard", 100);
    TheHero().Hit(1e6f);
    Play("await Revive\nwait 0.3\nexpect LootAtStake");
    Tap("Revive");
    EXPECT_EQ(Pending(), 1);

    Play("tap Pause\nwait 0.3\ntap Home");
    // Leaving gives up the pending key and pays out the banked one.
    EXPECT_EQ(Balance("key"), keys + 1);
}

TEST_F(LootTest, CoinsAreMultipliedAndRoundedToEvenAndAReplayPaysLess) {
    StartRun();
    auto& chapter = const_cast<ChapterData&>(Campaign().CurrentChapter());
    chapter.primaryCoinMultiplier = 2.5f;
    chapter.secondaryCoinMultiplier = 1;
    chapter.difficulties[0].softCurrencyMultiplier = 2;
    Stats().softCurrencyMultiplier = 1.5f;
    StageData stage;
    stage.softCurrencyQuantity = 3;

    Campaign().OnStageComplete.Raise(stage);
    // 3 * 2.5 * 2 * 1.5 = 22.5, a tie that goes to the even 22. Once the chapter is completed the
    // secondary multiplier applies: 3 * 1 * 2 * 1.5 = 9.
    EXPECT_EQ(Stats().softCurrency, 22);
    Service<ChapterRegistry>().CompleteChapter();
    Campaign().OnStageComplete.Raise(stage);
    EXPECT_EQ(Stats().softCurrency, 22 + 9);
}

TEST_F(LootTest, LootThatTheCatalogLacksIsReportedAndGetsNoTile) {
    StartRun();
    auto& strip = *FindObject("StagePanel")->FindInChildren<AcquiredLootController>();
    Stats().rewards = {{"gone", 1}, {"hard", 5}};

    // Created after the run has begun, so that it counts only what is logged from Refresh on.
    const LogWatch log;
    strip.Refresh();
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "Could not find reward with id gone"), 1);
    EXPECT_EQ(strip.container->ChildCount(), 1u);
}

}  // namespace
}  // namespace quenvald
