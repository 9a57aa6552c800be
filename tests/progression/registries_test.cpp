/*
 * Checks gear merging and wearing, chapter and milestone progress, talent prices and reward rolls
 * against one player profile and the catalog. The fixture names are aliases of one base, which
 * supplies the profile, the catalog and the registries that work on them. A test typically picks a
 * catalog entry, gives the profile just too little and then just enough, calls a registry and
 * reads the result back. Many expected values are computed from catalog entries, so they follow
 * when the data is rebalanced.
 */
#include <map>

#include "progression/catalog/chapter_data.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/milestone_data.h"
#include "progression/catalog/stat_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/catalog/unlock_data.h"
#include "support/player_test.h"

namespace quenvald {
namespace {

using GearRegistryTest = PlayerTest;
using ChapterRegistryTest = PlayerTest;
using TalentRegistryTest = PlayerTest;
using RewardManagerTest = PlayerTest;

TEST_F(GearRegistryTest, MergingWhatIsWornPutsOnTheResult) {
    IGearProfile& bow = *gear.GetGearProfileById("shortbow_wpn_1");
    const GearData& data = gear.GetGearData(bow);
    const GearProgressionDataElement& next = gear.GetGearProgression(*gear.GetNextGearUpgrade(data));
    profile.SetCurrency(next.currency, next.cost);
    // The player starts with one bow, which counts towards the merge: 1 + (required - 2) is one
    // short, and the single copy added next completes the set.
    gear.AddGear(data, gear.GetNextUpgradeRequiredQuantity(bow) - 2);
    EXPECT_FALSE(gear.CanUpgradeAny());
    gear.AddGear(data, 1);
    EXPECT_TRUE(gear.CanUpgradeAny());
    profile.RemoveCurrency(next.currency, 1);
    EXPECT_FALSE(gear.CanUpgradeAny());

    IGearProfile& merged = gear.UpgradeGear(bow);
    EXPECT_EQ(bow.count, 0);
    EXPECT_FALSE(gear.IsEquipped(bow));
    EXPECT_EQ(merged.id, next.gearId);
    EXPECT_EQ(merged.count, 1);
    EXPECT_FALSE(gear.HasNewGears());
    EXPECT_EQ(gear.GetEquippedGearByType(gear.GetGearType(data)), &merged);

    gear.AddGear(data, 10);
    // The result is worn only if its source was: with the slot empty, a second merge raises the
    // count and equips nothing.
    gear.UnEquip(merged);
    gear.UpgradeGear(bow);
    EXPECT_EQ(merged.count, 2);
    EXPECT_FALSE(gear.HasWeaponEquipped());
}

TEST_F(GearRegistryTest, OneItemOfEachTypeIsWornAndTheirStatsAddUp) {
    gear.AddAllGear(1);
    std::map<std::string, const GearData*> lastOfType;
    for (IGearProfile* item : gear.GearProfiles()) {
        // Wearing an item takes off the one of the same type, and the map overwrites in the same
        // way, so both end with the last item of each type.
        gear.Equip(*item);
        lastOfType[gear.GetGearType(*item).id] = &gear.GetGearData(*item);
    }
    EXPECT_EQ(profile.EquippedGears().size(), catalog.gearTypes.size());

    for (const StatTypeData* stat : catalog.statTypes) {
        float sum = 0;
        for (const auto& [type, item] : lastOfType) {
            sum += gear.GetSpecificStatValue(*item, *stat);
        }
        EXPECT_FLOAT_EQ(gear.GetEquippedStatValue(*stat), sum);
    }
}

TEST_F(ChapterRegistryTest, BeatingAChapterOpensTheNextChapterAndTheNextDifficulty) {
    const ChapterData& first = *catalog.chapters[0];
    const ChapterData& second = *catalog.chapters[1];
    EXPECT_TRUE(chapters.IsLastUnlockedChapter(&first));
    EXPECT_FALSE(chapters.IsChapterUnlocked(second));
    const UnlockRequirement requirement{.unlockedAfterChapter = &first};
    EXPECT_FALSE(unlocks.HasRequirements(requirement));

    ChapterProfile& progress = chapters.GetLastChapterProfile();
    for (int difficulty = 0; difficulty < std::ssize(first.difficulties); ++difficulty) {
        chapters.SetSeenDifficulty(progress, difficulty);
        for (std::size_t stage = 0; stage < first.stages.size(); ++stage) {
            // Called before every stage, so it must change nothing while the current difficulty is
            // unfinished: the next one has to stay Locked until the last stage is cleared. On the
            // last difficulty, difficulty + 1 lies past the end of the list and must read as
            // Locked too.
            chapters.TryCreateChapterDifficultyProfile(first, progress);
            ASSERT_EQ(chapters.GetDifficultyState(first, &progress, difficulty), DifficultyState::Unlocked);
            ASSERT_EQ(chapters.GetDifficultyState(first, &progress, difficulty + 1), DifficultyState::Locked);
            chapters.IncrementTopStage();
        }
        EXPECT_EQ(chapters.FindGoldPackMultiplierFromChapterData(),
                  first.difficulties[difficulty].softStorePackMultiplier);
        chapters.TryCreateChapterDifficultyProfile(first, progress);
    }
    EXPECT_EQ(progress.TopDifficulty() + 1, std::ssize(first.difficulties));

    chapters.CompleteChapter();
    EXPECT_TRUE(chapters.IsLastUnlockedChapter(&second));
    EXPECT_TRUE(unlocks.HasRequirements(requirement));
    chapters.SelectChapter(0);
    EXPECT_TRUE(profile.IsGrinding());
}

// Chapter 2 gets the first completion in this profile, so a record found by its position in the
// saved list, instead of by its chapter, would credit the wrong one.
TEST_F(ChapterRegistryTest, ProgressGoesToTheSelectedChapterEvenWhenThoseBeforeHaveNoRecord) {
    chapters.SelectChapter(2);
    chapters.CompleteChapter();
    EXPECT_TRUE(chapters.IsChapterComplete(*catalog.chapters[2]));
    EXPECT_FALSE(chapters.IsChapterComplete(*catalog.chapters[0]));
}

TEST_F(ChapterRegistryTest, AMilestoneCanBeClaimedOnceItsStageIsCleared) {
    const ChapterData& first = *catalog.chapters[0];
    const auto milestones = catalog.milestoneRewardsData.GetRewardsForChapter(0);
    ASSERT_FALSE(milestones.empty());
    for (int i = 0; i < std::ssize(milestones); ++i) {
        EXPECT_EQ(chapters.GetNextRewardData(first, 0), milestones[i]);
        // The top stage counts cleared stages. With a milestone at stage index 4, a value of 4
        // means that stages 0 to 3 are done and the reward stays shut; the increment to 5 opens
        // it.
        chapters.GetLastChapterProfile().SetCurrentDifficultyTopStage(chapters.GetStageIndex(milestones[i]->stage));
        EXPECT_FALSE(chapters.CanClaimAnyReward());
        chapters.IncrementTopStage();
        EXPECT_TRUE(chapters.CanClaimAnyReward());
        EXPECT_FALSE(chapters.CanClaimAnyRewardInDifficulty(1));
        EXPECT_FALSE(chapters.AllRewardsClaimed(first, 0));
        chapters.ClaimReward(0, 0, i);
    }
    EXPECT_TRUE(chapters.AllRewardsClaimed(first, 0));
    // With nothing left to claim, the last milestone is returned, not null.
    EXPECT_EQ(chapters.GetNextRewardData(first, 0), milestones.back());
}

TEST_F(TalentRegistryTest, ThePriceFollowsTheLevelsOfKnownTalentsUntilTheTableEnds) {
    // A talent that the catalog does not know: its 5 levels must not push the price along, or the
    // first row found would not be level 0.
    profile.AddTalent("forgotten").level = 5;
    const TalentData& talent = *catalog.talents.front();
    EXPECT_EQ(talents.GetTalentBoost(talent), 0);

    int rolls = 0;
    for (; const TalentProgressionDataElement* price = talents.GetCurrentTalentProgression(); ++rolls) {
        // Stops the test if a level-up fails to move the price on, since the loop ends only when
        // the table runs out and null comes back.
        ASSERT_EQ(price->level, rolls);
        profile.SetCurrency(price->currency, price->cost - 1);
        ASSERT_FALSE(talents.CanUpgradeTalent());
        profile.AddCurrency(price->currency, 1);
        ASSERT_TRUE(talents.CanUpgradeTalent());
        talents.LevelUpTalent(talent);
    }
    EXPECT_EQ(rolls, std::ssize(catalog.talentProgressionData.list));
    EXPECT_EQ(profile.TalentUpgradeCount(), rolls);
    EXPECT_EQ(talents.GetLevelSumOfTier(talent.tier), rolls);
    EXPECT_EQ(talents.GetTalentBoost(talent), talent.GetIncrementByLevel(rolls));
}

TEST_F(RewardManagerTest, ARollFollowsTheWeightsAndAGuaranteedOneIsNeverEmpty) {
    const DataAsset* soft = catalog.currencyConfigData.softCurrency;
    LootTableData table;
    EXPECT_EQ(rewards.Drop(table, false, false), nullptr);
    // Weights 3, 0 and 1 make an empty drop three times in four, and the differing quantities tell
    // the entries apart. An empty drop is still an entry, one without an item, so its quantity can
    // be read.
    table.items = {{3, {nullptr, 1}}, {0, {soft, 2}}, {1, {soft, 3}}};

    std::map<int, int> drops;
    for (int i = 0; i < 4000; ++i) {
        ++drops[rewards.Drop(table, false, false)->quantity];
        ASSERT_EQ(rewards.Drop(table, true, false)->quantity, 3);
    }
    // 4000 rolls at 3/4 give 3000 with a standard deviation near 27, so chance alone hardly ever
    // strays by 150.
    EXPECT_NEAR(drops[1], 3000, 150);
    EXPECT_EQ(drops[2], 0);
}

TEST_F(RewardManagerTest, ABundleLeavesOutWhatIsLockedAndRollsBelowItsMaximum) {
    const DataAsset* soft = catalog.currencyConfigData.softCurrency;
    const auto locked = std::ranges::find_if(catalog.gears, [&](auto* item) { return !rewards.IsUnlocked(item); });
    ASSERT_NE(locked, catalog.gears.end());
    LootTableData table;
    // The locked item outweighs the soft currency 1000 to 1. If it stayed in the draw, nearly
    // every roll would land on it.
    table.items = {{1000, {*locked, 1}}, {1, {soft, 1}}};
    BundleData bundle;
    bundle.payouts = {{.bundlePayoutType = BundlePayoutType::Resource, .data = *locked, .quantity = 1},
                      {.bundlePayoutType = BundlePayoutType::Resource, .data = soft, .quantity = 100},
                      {.data = &table, .minDrop = 2, .maxDrop = 4}};

    const int owned = gear.AddGear(**locked, 1).count;
    std::map<int, int> totals;
    for (int i = 0; i < 50; ++i) {
        profile.SetCurrency("soft", 0);
        const std::vector<RewardInfo> granted = rewards.GrantRewardFromBundle(bundle);
        // The fixed payout is one reward of 100 and each roll is one more of 1: a balance of 102
        // means 1 + 2 = 3 rewards, and 103 means 4. The maximum of 4 rolls is exclusive, so 104
        // must not appear.
        ASSERT_EQ(std::ssize(granted), profile.GetCurrency("soft") - 99);
        ++totals[profile.GetCurrency("soft")];
    }
    EXPECT_EQ(totals.size(), 2U);
    EXPECT_EQ(totals[102] + totals[103], 50);
    EXPECT_EQ(gear.GetGearProfileById((*locked)->id)->count, owned);
}

TEST_F(RewardManagerTest, AnEmptyOrUnknownRewardGrantsNothing) {
    const std::size_t stacks = profile.Content().gears.size();
    const int soft = profile.GetCurrency("soft");
    Hear(gear.OnCollected, "gear");
    Hear(wallet.OnCurrencyChanged, "currency");
    Hear(wallet.OnCurrencyGranted, "granted");

    rewards.GrantReward({"", 1});
    rewards.GrantAllRewards({{"soft", 50}, {"", 1}, {"forgotten", 1}, {"shortbow_wpn_1", 2}});
    // Each event is heard once for the whole batch, and a reward raises the changed event but not
    // the granted one.
    EXPECT_EQ(heard, "gear currency ");
    EXPECT_EQ(profile.Content().gears.size(), stacks);
    EXPECT_EQ(gear.GetGearProfileById("shortbow_wpn_1")->count, 3);
    EXPECT_EQ(profile.GetCurrency("soft"), soft + 50);
}

}  // namespace
}  // namespace quenvald
