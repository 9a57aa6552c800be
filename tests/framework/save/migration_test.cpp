/*
 * Starts the save manager on saves of older versions and compares what it loads and writes with
 * the save expected in the newest format. The texts are put together from fragments for gear,
 * wallet and chapters, so that each row of the table shows which parts its version still has to
 * convert. Two further tests cover the limits: a save of a current version is left alone, and an
 * old save whose version cannot be read is set aside instead of being converted by guesswork.
 */
#include <gtest/gtest.h>

#include "framework/save/save_machine.h"
#include "framework/storage/qel_local_storage.h"
#include "support/log_watch.h"

namespace quenvald {
namespace {

constexpr const char* LegacySave = R"({"energyCurrency":3,"softCurrency":1019,"hardCurrency":50,"playerLevel":9,
    "selectedHero":"h_1","equippedMeleeId":"w3","equippedRangedId":"w2","talentUpgradeCount":4,
    "lastChapterSelected":"c","lastDifficultyIndex":1,"equippedGears":["g"],"gears":[{"id":"g","gearId":"ring"}],
    "chapters":[{"chapterId":"c","topStage":7}],"talents":[{"talentId":"t","level":4}],
    "heroes":[{"id":"h_1","heroId":"h","level":2}],
    "weapons":[{"id":"w1","weaponId":"ranged_00"},{"id":"w2","weaponId":"rare_ranged_00_weapon_data"},
               {"id":"w3","weaponId":"sword"},{"id":"w4","weaponId":"ranged_00"}]})";

// The 1019 soft currency becomes 50, a twentieth rounded down, while the 50 hard currency stays.
// The weapons w1 and w4 share an id and become one stack of two; w2 becomes another and, as the
// equipped ranged weapon, the one equipped gear. The sword, the ring and the player level of 9 are
// dropped.
constexpr const char* LegacySaveMigrated = R"({"selectedHero":"h_1","talentUpgradeCount":4,"lastChapterSelected":"c",
    "lastDifficultyIndex":1,"lastCommonChestTimeStamp":"01/15/2027 12:00:00",
    "lastRareChestTimeStamp":"01/15/2027 12:00:00",
    "currencies":[{"id":"soft","quantity":50},{"id":"hard","quantity":50},{"id":"energy","quantity":40},{"id":"key"},
                  {"id":"rare_key"},{"id":"goldenapples","quantity":5}],
    "chapters":[{"chapterId":"c","topStage":7,"difficultySaves":[{"topStage":7}]}],
    "talents":[{"talentId":"t","level":4}],"heroes":[{"id":"h_1","heroId":"h","level":2}],
    "gears":[{"id":"shortbow_wpn_1","count":2},{"id":"shortbow_wpn_3","count":1}],"equippedGears":["shortbow_wpn_3"]})";

// A save is put together from these, each as it is before and after the step that changes it.
const std::string Copies = R"("equippedGears":["b1","lost","a2"],"gears":[{"id":"a1","gearId":"a","isNew":true},
    {"id":"b1","gearId":"b"},{"id":"a2","gearId":"a"},{"id":"a3","gearId":"a","consumed":true},
    {"id":"c1","gearId":"c","consumed":true}])";
// The copies a1 and a2 become a stack of two; a3 and c1 are consumed and count for nothing, so c
// gets no stack. The equipped ids turn from copies to gears in the same order, without "lost",
// which names no copy.
const std::string Stacks = R"("equippedGears":["b","a"],"gears":[{"id":"a","count":2},{"id":"b","count":1}])";
const std::string OneStage = R"("chapters":[{"topStage":7},{}])";
const std::string Difficulties =
    R"("chapters":[{"topStage":7,"difficultySaves":[{"topStage":7}]},{"difficultySaves":[{}]}])";
const std::string OldWallet = R"("lastEnergyTimestamp":"03/07/2021 18:04:59",
    "currencies":[{"id":"soft","quantity":1019},{"id":"energy","quantity":3}])";

// Energy is set to 40 whatever it was, its timestamp is cleared and five golden apples are added.
// Only the soft currency depends on the version.
std::string NewWallet(int coins) {
    return R"("currencies":[{"id":"soft","quantity":)" + std::to_string(coins) +
           R"(},{"id":"energy","quantity":40},{"id":"goldenapples","quantity":5}])";
}

std::string SaveOf(const std::string& gear, const std::string& wallet, const std::string& chapters) {
    return "{" + gear + "," + wallet + "," + chapters + "}";
}

// Reading and writing again fills in the defaults and settles the spacing, so that texts can be
// compared by content.
std::string InFull(const std::string& text) {
    return WriteSaveText(ReadSaveText<PlayerSave_0_5>(text));
}

TEST(Migration, EveryPathEndsInTheCurrentFormat) {
    struct Case {
        std::string version;
        std::string before;
        std::string after;
        // Only the 0.7.3 row expects the 12 from the preferences; the rows on either side of it
        // expect 0.
        int launchCount = 0;
    };
    // The rows show where each step ends: copies are stacked up to 0.7.4, coins divided by 20 up
    // to 0.8.0, the rest of the wallet changed up to 0.10.2, and chapters still converted at
    // 0.11.0. The last row shows that missing currencies are created.
    const Case cases[] = {
        {"0.4.5", LegacySave, LegacySaveMigrated},
        {"0.5.3", LegacySave, LegacySaveMigrated},
        {"0.6.1", SaveOf(Copies, OldWallet, OneStage), SaveOf(Stacks, NewWallet(50), Difficulties)},
        {"0.7.3", SaveOf(Copies, OldWallet, OneStage), SaveOf(Stacks, NewWallet(50), Difficulties), 12},
        {"0.7.4", SaveOf(Copies, OldWallet, OneStage), SaveOf(Stacks, NewWallet(50), Difficulties)},
        {"0.8.0", SaveOf(Stacks, OldWallet, OneStage), SaveOf(Stacks, NewWallet(50), Difficulties)},
        {"0.9.0", SaveOf(Stacks, OldWallet, OneStage), SaveOf(Stacks, NewWallet(1019), Difficulties)},
        {"0.10.2", SaveOf(Stacks, OldWallet, OneStage), SaveOf(Stacks, NewWallet(1019), Difficulties)},
        {"0.11.0", SaveOf(Stacks, OldWallet, OneStage), SaveOf(Stacks, OldWallet, Difficulties)},
        {"0.8.5", "{}",
         R"({"currencies":[{"id":"soft"},{"id":"goldenapples","quantity":5},{"id":"energy","quantity":40}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        SaveMachine machine;
        machine.PutSave(c.version, c.before);
        machine.files.Put("prefs.json", R"({"QElAnalytics_AppLaunchCount":12})");

        machine.Start();
        EXPECT_TRUE(machine.info.IsReturningPlayer && machine.info.HasMigrated);
        EXPECT_EQ(machine.info.PreviousVersion, c.version);
        EXPECT_EQ(machine.info.CurrentVersion, "1.0.0");
        EXPECT_EQ(WriteSaveText(machine.save), InFull(c.after));
        EXPECT_EQ(machine.File("save.json"), InFull(c.after));
        EXPECT_EQ(machine.File("appinfo.json"), machine.AppInfo("0.12.0"));

        // The version file now says 0.12.0, so a second start must not migrate again.
        machine.Start();
        EXPECT_FALSE(machine.info.HasMigrated);
        EXPECT_EQ(QelLocalStorage::GetAppLaunchCount(), c.launchCount);
    }
}

TEST(Migration, LeavesCurrentSavesUntouched) {
    for (const char* version : {"0.12.0", "0.13.1", "1.0.0", "1.4.2"}) {
        SCOPED_TRACE(version);
        SaveMachine machine;
        // The content is in the old shape on purpose, so that a step run by mistake would show.
        machine.PutSave(version, SaveOf(Copies, OldWallet, OneStage));
        machine.Start();
        EXPECT_TRUE(machine.info.IsReturningPlayer && !machine.info.HasMigrated);
        EXPECT_EQ(machine.info.PreviousVersion, "1.0.0");
        EXPECT_EQ(WriteSaveText(machine.save), InFull(SaveOf(Copies, OldWallet, OneStage)));
        EXPECT_EQ(machine.files.ChangeCount(), 0);
    }
}

TEST(Migration, AnOldSaveOfUnknownVersionIsSetAsideRatherThanMisread) {
    const LogWatch log;
    // The second text has new chapters but single copies of gear, the third has stacks but old
    // chapters, so one outdated part must be enough to give a save away.
    for (const std::string& text :
         {std::string(LegacySave), SaveOf(Copies, OldWallet, Difficulties), SaveOf(Stacks, OldWallet, OneStage)}) {
        SaveMachine machine;
        machine.files.Put("appinfo.json", "?");
        machine.files.Put("save.json", text);
        machine.Start();
        EXPECT_TRUE(machine.info.WasDamaged) << text;
        EXPECT_EQ(machine.File("save.json.aside-1"), text);
    }
}

}  // namespace
}  // namespace quenvald
