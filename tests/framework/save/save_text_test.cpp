/*
 * Holds the text form of saves to its exact shape, in both directions, and checks how version
 * numbers are parsed. One test compares the whole output for a default save; the others read a
 * text and look at single values, or write it again and look for the same part. Renaming a field,
 * moving it or changing its default therefore fails here, before it can make existing saves read
 * differently.
 */
#include "framework/save/save_text.h"

#include <limits>

#include <gtest/gtest.h>

#include "framework/save/save_records.h"
#include "framework/save/save_version.h"

namespace quenvald {
namespace {

TEST(SaveText, ANewSaveHasTheExactFormat) {
    // The comparison covers key order and number form as well: reals at zero are written as 0.0,
    // integers as 0. Defaults other than zero, such as the 1 of playerLevel and bulletCount,
    // belong to the format too.
    EXPECT_EQ(WriteSaveText(PlayerSave_0_5{}),
              R"({"playerLevel":1,"selectedHero":"","talentUpgradeCount":0,"lastChapterSelected":"",)"
              R"("lastChapterIndex":0,"isGrinding":false,"lastDifficultyIndex":0,"lastEnergyTimestamp":"",)"
              R"("lastCommonChestTimeStamp":"","lastRareChestTimeStamp":"","playCount":0,"sessionCount":0,)"
              R"("lastEndlessFloorCompleted":0,"gameSession":{"isActive":false,"stageIndex":0,"hp":0,"maxHp":0,)"
              R"("attackPower":0,"attackSpeed":0.0,"defense":0.0,"bulletCount":1,"hasBulletSpread":false,)"
              R"("hasPierce":false,"criticalHitChance":0.0,"criticalHitDamage":0.0,"dodgeChance":0.0,"rewards":[],)"
              R"("abilities":[],"currentAbilityPoolIndex":0,"softCurrency":0,"softCurrencyMultiplier":0.0,)"
              R"("reviveCount":0,"sessionTime":0},"dailyQuest":{"questObjectives":[],"timestamp":"",)"
              R"("claimedRewards":[],"progress":0,"isServerTimestamp":false},)"
              R"("season":{"timestamp":"","seasonId":0,"premiumSeasonId":0,"claimedFree":[],"claimedPremium":[],)"
              R"("progress":0,"unseenEnd":{"isUnseen":false,"seasonId":0,)"
              R"("freeRewards":[],"premiumRewards":[]}},"hasUnlockedAdventure":false,)"
              R"("hasVisitedAdventure":false,"hasDoneUltimateTutorial":false,"tutorialInProgress":"",)"
              R"("currencies":[],"refillables":[],"chapters":[],"talents":[],"heroes":[],"gears":[],)"
              R"("equippedGears":[],"chests":[],"freeRewards":[],"endlessRewards":[]})");
    EXPECT_EQ(WriteSaveText(AppInfoSave{{0, 12, 3}}), R"({"Version":{"Major":0,"Minor":12,"Revision":3}})");
}

TEST(SaveText, EveryKindOfRecordIsWrittenAsItWasRead) {
    // Searches for the part instead of comparing everything, because writing adds the other keys
    // with their defaults. A part must therefore give its keys in the order and spacing of the
    // writer, and its list entries in full.
    const auto expectKept = [](const std::string& part, const std::string& parent = "") {
        const std::string text = parent.empty() ? "{" + part + "}" : "{\"" + parent + "\":{" + part + "}}";
        EXPECT_NE(WriteSaveText(ReadSaveText<PlayerSave_0_5>(text)).find(part), std::string::npos) << part;
    };
    // Covers an escaped quote, a letter outside ASCII and both ends of the 32-bit range.
    expectKept(R"("currencies":[{"id":"sö\"ft","quantity":2147483647},{"id":"hard","quantity":-2147483648}])");
    expectKept(R"("refillables":[{"id":"energy","lastRefillTimestamp":"03/07/2021 18:04:59"}])");
    expectKept(R"("chapters":[{"chapterId":"a","topStage":1,"lastPlayedDifficulty":2,"tutorialComplete":true,)"
               R"("complete":true,"hasShownUnlockableElements":true,)"
               R"("difficultySaves":[{"topStage":3,"hasBeenSeen":true,"milestoneRewards":[0,2]}]}])");
    expectKept(R"("talents":[{"talentId":"a","level":2}],"heroes":[{"id":"a_1","heroId":"a","level":3}])");
    expectKept(R"("gears":[{"id":"a","gearId":"b","consumed":true,"isNew":true,"count":2}],"equippedGears":["a"])");
    expectKept(R"("chests":[{"id":"a","lastTimestamp":"b"}])");
    expectKept(R"("freeRewards":[{"id":"a","lastTimestamp":"b","usedCount":1}])");
    expectKept(R"("rewards":[{"rewardId":"a","quantity":1}],"abilities":[{"abilityId":"b","count":2}])", "gameSession");
    // A float cannot hold 0.1 exactly, yet it must come out as 0.1 and not as the longer digits of
    // its nearest value.
    expectKept(R"("attackSpeed":0.1,"defense":1.25)", "gameSession");
    expectKept(R"("questObjectives":[{"id":"a","count":1,"claimed":true}])", "dailyQuest");
    expectKept(R"("claimedRewards":[true,false])", "dailyQuest");
    expectKept(R"("unseenEnd":{"isUnseen":true,"seasonId":13,"freeRewards":[{"rewardId":"soft","quantity":300}],)"
               R"("premiumRewards":[{"rewardId":"a","quantity":1}]})",
               "season");
}

TEST(SaveText, AbsentKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // The unknown key holds nested content, which must be skipped as a whole, and defense is given
    // as an integer although it is a real.
    const auto save = ReadSaveText<PlayerSave_0_5>(R"({"future":[{}],"gameSession":{"hp":7,"defense":2}})");
    // This default and the next are 1, so an absent key read as zero would show.
    EXPECT_EQ(save.playerLevel, 1);
    EXPECT_EQ(save.gameSession.bulletCount, 1);
    EXPECT_EQ(save.gameSession.hp, 7);
    EXPECT_EQ(save.gameSession.defense, 2);
}

TEST(SaveText, EveryRealReadsBack) {
    using Limits = std::numeric_limits<float>;
    // Finite values come back equal, from the smallest denormal to the largest float. JSON has no
    // number for the other two, so NaN becomes 0 and minus infinity the lowest finite value.
    const std::pair<float, float> cases[] = {
        {1.0f / 3, 1.0f / 3},           {7.038531e-26f, 7.038531e-26f}, {Limits::denorm_min(), Limits::denorm_min()},
        {Limits::max(), Limits::max()}, {Limits::quiet_NaN(), 0},       {-Limits::infinity(), Limits::lowest()},
    };
    for (const auto& [written, read] : cases) {
        PlayerSave_0_5 save;
        save.gameSession.defense = written;
        EXPECT_EQ(ReadSaveText<PlayerSave_0_5>(WriteSaveText(save)).gameSession.defense, read);
    }
}

TEST(SaveVersion, NeedsThreeNumbers) {
    // Text after a further dot is ignored, but a letter attached to a number is not: 0.12.1.beta
    // passes, 1.0.0b is refused.
    EXPECT_EQ(SaveVersion::Parse("0.12.1.beta").ToString(), "0.12.1");
    for (const char* text : {"", "1.0", "1.0.", "1.x.0", "1.0.0b"}) {
        EXPECT_THROW(SaveVersion::Parse(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace quenvald
