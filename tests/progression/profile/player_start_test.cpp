/*
 * Starts the game on new, used and damaged saves and compares what the player has with what
 * `save.json` holds. Start loads the file, the registries change the profile, and SaveManager
 * writes it back, where OnDisk parses it again. The tests cover the start kit, the automatic
 * writing of changes, a save taken in the middle of a payment, and a table of saves that do not
 * fit the catalog. Services belong to the run that is going on, so they are looked up again after
 * each start.
 */
#include <climits>
#include <functional>

#include "framework/save/save_manager.h"
#include "framework/save/save_text.h"
#include "platform/storage/data_folder.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/currency_data.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/hero_data.h"
#include "progression/catalog/player_data.h"
#include "progression/catalog/store_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/quests/daily_quest_registry.h"
#include "progression/refills/refill_registry.h"
#include "progression/seasons/season_registry.h"
#include "support/player_test.h"

namespace quenvald {
namespace {

using Save = PlayerSave_0_5;

class PlayerStartTest : public GameTest {
protected:
    // Resolves through the ServiceLocator of the current run on each call. A reference kept from
    // before a Start refers to the earlier run.
    template <class T>
    static T& The() {
        return *FindComponent<ServiceLocator>()->Resolve<T>();
    }

    static const DatabaseConfig& Catalog() { return The<Database>().Current(); }

    // Reads the file and not the profile in memory, so it shows what the next start would load.
    Save OnDisk() { return ReadSaveText<Save>(DataFolder(files).Read("save.json").text); }

    // What the menus and the run ask of a player.
    static void AskEverything() {
        auto& wallet = The<PlayerRegistry>();
        EXPECT_GT(wallet.GetHeroHp(), 0);
        // The results are dropped on purpose: with a damaged save it is enough that these calls
        // return.
        wallet.CanUpgradeHero();
        wallet.HasFreeBundleRewards();
        for (const ChestData* chest : Catalog().storeConfigData.chests) {
            wallet.IsFreeChestReadyToCollect(*chest);
        }
        auto& gear = The<GearRegistry>();
        gear.CanUpgradeAny();
        gear.GetEquippedStatValue(*Catalog().statTypes.front());
        // Each listed item must lead to gear data and a rarity, also when the save names gear that
        // the catalog lacks.
        for (IGearProfile* item : gear.GearProfiles()) {
            gear.GetRarity(gear.GetGearData(*item));
        }
        The<TalentRegistry>().CanUpgradeTalent();
        The<ChapterRegistry>().CanClaimAnyReward();
        // This one changes the profile, so the `topStage` values that the table below expects are
        // those after it.
        The<ChapterRegistry>().IncrementTopStage();
    }
};

TEST_F(PlayerStartTest, ANewPlayerGetsTheStartKitOnlyOnce) {
    Start();
    // One step is enough for the new player's save to reach the disk.
    Step();
    EXPECT_FALSE(The<PlayerProfile>().isReturningPlayer);
    const Save first = OnDisk();
    const PlayerData& start = Catalog().playerData;
    EXPECT_EQ(first.sessionCount, 1);
    // There is a record for each currency of the catalog, also for those the player has none of.
    EXPECT_EQ(first.currencies.size(), Catalog().currencies.size());
    for (const RefillableData& refillable : Catalog().currencyConfigData.refillables) {
        EXPECT_EQ(FindProfile(first.currencies, refillable.currencyType->id)->quantity, refillable.maxQuantity);
    }
    ASSERT_EQ(first.heroes.size(), 1U);
    EXPECT_EQ(first.selectedHero, first.heroes[0].id);
    // A hero's own id is built from the catalog id, an underscore and a further part. `heroId`
    // holds the catalog id alone.
    EXPECT_TRUE(first.selectedHero.starts_with(start.defaultHero->id + "_"));
    EXPECT_EQ(first.equippedGears.size(), start.equippedGears.size());
    EXPECT_TRUE(The<GearRegistry>().HasWeaponEquipped());
    // Gear from the start kit is not marked as new.
    EXPECT_FALSE(The<GearRegistry>().HasNewGears());

    Start();
    Step();
    EXPECT_TRUE(The<PlayerProfile>().isReturningPlayer);
    const Save second = OnDisk();
    EXPECT_EQ(second.sessionCount, 2);
    EXPECT_EQ(second.selectedHero, first.selectedHero);
    EXPECT_EQ(second.equippedGears, first.equippedGears);
    // A kit given a second time would raise this count to 2.
    EXPECT_EQ(second.gears.at(0).count, 1);
}

TEST_F(PlayerStartTest, EveryRegistrysChangesAreWrittenByThemselves) {
    // They run in this order in one session, each on top of the ones before: the coins granted
    // first pay for the second.
    const std::function<void()> changes[] = {
        [] { The<PlayerRegistry>().GrantCurrency("soft", 5); },
        [] {
            The<PlayerRegistry>().TryConsume({{"soft", 1}, {"energy", 0}});
        },
        [] { The<PlayerRegistry>().LevelUpHero(); },
        [] { The<PlayerRegistry>().ConsumeFreeReward("pack"); },
        [] { The<GearRegistry>().AddAllGear(1); },
        [] { The<ChapterRegistry>().IncrementTopStage(); },
        [] { The<TalentRegistry>().LevelUpTalent(*Catalog().talents.back()); },
        [] { The<RefillRegistry>().RefreshTimestampNow(The<PlayerProfile>().GetRefillable("energy")); },
        [] { The<DailyQuestRegistry>().ClaimObjectiveReward(*Catalog().dailyQuestConfigData.questObjectives.front()); },
        [] { The<SeasonRegistry>().AddProgress(5); },
    };
    Start();
    Wait(0.2f);
    auto& saveManager = *FindComponent<SaveManager>();
    // With no interval to wait for, the single Step after a change has to write it.
    saveManager.autoSaveTime = 0;
    for (const auto& change : changes) {
        // Brings the file level with memory, so that the difference found below comes from this
        // change alone.
        saveManager.Save();
        const std::string before = WriteSaveText(OnDisk());
        change();
        // Taken before the Step, to prove that the call changed something. A call without effect
        // would otherwise pass, since file and memory would still agree.
        const std::string changed = WriteSaveText(The<PlayerProfile>().Content());
        Step();
        EXPECT_NE(changed, before);
        EXPECT_EQ(WriteSaveText(OnDisk()), WriteSaveText(The<PlayerProfile>().Content()));
    }
}

TEST_F(PlayerStartTest, ASaveInTheMiddleOfAPurchaseHoldsThePriceAsWellAsTheGoods) {
    Start();
    auto& wallet = The<PlayerRegistry>();
    The<PlayerProfile>().SetCurrency("soft", 100);
    // Delivers the goods and saves at once, while TryConsume is still at work.
    const auto deliverAndSave = [&] {
        wallet.LevelUpHero();
        FindComponent<SaveManager>()->Save();
    };
    // The price has to be gone before the callback runs. Otherwise the file would hold the
    // levelled hero together with all 100 coins, and stopping there would make the level free.
    wallet.TryConsume("soft", 30, {wallet, deliverAndSave});
    EXPECT_EQ(wallet.PlayerProfile().GetCurrency("soft"), 70);

    Start();
    EXPECT_EQ(The<PlayerRegistry>().GetSelectedHeroLevel(), 2);
    EXPECT_EQ(The<PlayerProfile>().GetCurrency("soft"), 70);
}

TEST_F(PlayerStartTest, ASaveThatDoesNotFitTheCatalogLoadsAndPlays) {
    Start();
    Step();
    // The sound save that each case starts from, so damage from one case never reaches the next.
    const Save fresh = OnDisk();
    // Ids are copied as strings because the game restarts for each case.
    const std::string hero = Catalog().playerData.defaultHero->id;
    const std::string talent = Catalog().talents.front()->id;
    const std::string chest = Catalog().storeConfigData.chests.front()->id;
    const int stages = static_cast<int>(Catalog().chapters.front()->stages.size());
    const std::size_t questChests = Catalog().dailyQuestConfigData.dailyQuestRewards.size();
    std::string pack;
    for (const BuyableBundleRowData& row : Catalog().storeConfigData.coinPacks) {
        for (const BuyableBundleData* bundle : row.buyableRow) {
            // Without a break the last bundle with a timer wins. The timestamp case below needs
            // one that keeps a time.
            if (bundle->useTimer) pack = bundle->id;
        }
    }
    const std::string bow = "shortbow_wpn_1";
    const std::string betterBow = "shortbow_wpn_2";
    using Ids = std::vector<std::string>;

    // Each case damages a copy of the good save and states what the rewritten file must hold. Two
    // rules run through the table: records unknown to the catalog are carried along unchanged, and
    // impossible values in known records are brought back into range without losing what is still
    // usable beside them.
    const struct {
        const char* name;
        std::function<void(Save&)> spoil;
        // Of the file that the game writes back.
        std::function<bool(const Save&)> holds;
    } cases[] = {
        {"nothing at all", [](Save& s) { s = {}; },
         [&](const Save& s) { return s.heroes.at(0).heroId == hero && s.selectedHero == s.heroes[0].id; }},
        {"no selected hero",
         [](Save& s) {
             s.selectedHero = "";
             // Level 7 marks the owned hero: he must be selected again, not replaced by a fresh
             // one at level 1.
             s.heroes[0].level = 7;
         },
         [](const Save& s) { return s.heroes.size() == 1 && s.heroes[0].level == 7 && !s.selectedHero.empty(); }},
        {"an unknown hero", [](Save& s) { s.heroes[0].heroId = "ghost"; },
         [](const Save& s) { return s.heroes[0].heroId == "ghost" && s.selectedHero == s.heroes.at(1).id; }},
        {"unknown records",
         [](Save& s) {
             // The strangers go to the front, where code that takes the first entry would meet
             // them. Even their negative numbers must come back as they were.
             s.gears.push_front({.id = "ghost", .isNew = true, .count = 4});
             s.equippedGears.insert(s.equippedGears.begin(), "ghost");
             s.talents = {{"ghost", -3}};
             s.currencies.push_front({"ghost", -9});
             s.refillables.push_front({"ghost", ""});
             s.chapters.resize(99);
         },
         [](const Save& s) {
             return s.gears[0].count == 4 && s.equippedGears[0] == "ghost" && s.talents.at(0).level == -3 &&
                    s.currencies[0].quantity == -9 && s.refillables.at(0).id == "ghost" && s.chapters.size() == 99;
         }},
        {"two weapons worn, one of them twice and not owned",
         [&](Save& s) {
             // The first weapon worn stays, the second and the repeat are dropped. As the kept one
             // was not owned, a record with one piece is added for it.
             s.equippedGears = {betterBow, bow, betterBow};
         },
         [&](const Save& s) { return s.equippedGears == Ids{betterBow} && s.gears.back().count == 1; }},
        {"records that come twice",
         [&](Save& s) {
             // In play the first record of an id counts, so the balance is 5 and not 905 or 900.
             // The second stays in the file with its own value.
             s.gears = {{.id = bow, .count = 2}, {.id = bow, .count = 9}};
             s.currencies = {{"soft", 5}, {"soft", 900}};
             s.equippedGears = {bow};
         },
         [](const Save& s) {
             return The<GearRegistry>().GearProfiles().size() == 1 && The<PlayerProfile>().GetCurrency("soft") == 5 &&
                    s.gears.at(1).count == 9 && s.currencies.at(1).quantity == 900;
         }},
        {"negative numbers",
         [&](Save& s) {
             // INT_MIN has no positive counterpart, so code that merely negates it would overflow.
             // Balance and gear count end at 0, the hero at level 1.
             FindProfile(s.currencies, "soft")->quantity = s.heroes[0].level = s.gears[0].count = INT_MIN;
             s.lastChapterIndex = s.lastEndlessFloorCompleted = -1;
             s.chapters = {{.lastPlayedDifficulty = -1, .difficultySaves = {{.topStage = -4}}}};
             s.endlessRewards = {{"soft", INT_MIN}};
         },
         [](const Save& s) {
             return FindProfile(s.currencies, "soft")->quantity == 0 && s.heroes[0].level == 1 &&
                    s.gears[0].count == 0 && s.lastEndlessFloorCompleted == 0 &&
                    s.chapters[0].difficultySaves[0].topStage == 1 && s.endlessRewards[0].quantity == 0;
         }},
        {"huge numbers",
         [&](Save& s) {
             // A start adds one to `sessionCount`, which must stop at INT_MAX instead of wrapping.
             // The chapter index falls back to 0 and the talent to level 1000.
             s.sessionCount = s.heroes[0].level = s.lastChapterIndex = INT_MAX;
             s.talents = {{talent, INT_MAX}};
             // With the run's chapter out of range there is no stage to return to, which the check
             // expects as `NoStageToResume`.
             s.gameSession.isActive = true;
             s.chapters = {{.lastPlayedDifficulty = INT_MAX, .difficultySaves = {{.topStage = INT_MAX}}}};
         },
         [&](const Save& s) {
             return s.sessionCount == INT_MAX && s.lastChapterIndex == 0 && s.talents[0].level == 1000 &&
                    s.gameSession.stageIndex == GameSessionProfile::NoStageToResume &&
                    s.chapters[0].difficultySaves[0].topStage >= stages;
         }},
        {"a chapter without difficulties",
         [](Save& s) { s.chapters = {{.lastPlayedDifficulty = 2, .complete = true}}; },
         [](const Save& s) { return s.chapters[0].complete && s.chapters[0].difficultySaves.size() == 1; }},
        {"timestamps that do not parse",
         [&](Save& s) {
             // The same word goes into four kinds of timestamp, so one search through the written
             // text finds any that was left. The count of used rewards beside it must survive.
             s.refillables = {{"energy", "soon"}};
             s.chests = {{chest, "soon"}};
             s.freeRewards = {{pack, "soon", 1}};
             s.dailyQuest.timestamp = "soon";
         },
         [](const Save& s) {
             return WriteSaveText(s).find("soon") == std::string::npos && s.freeRewards[0].usedCount == 1;
         }},
        {"too few quest chests", [](Save& s) { s.dailyQuest.claimedRewards = {true}; },
         [&](const Save& s) { return s.dailyQuest.claimedRewards.size() == questChests; }},
        {"a run with nonsense in it",
         [](Save& s) {
             // The run itself is kept: health rises to 1, the pool index goes to 0, and the 12
             // coins remain.
             s.gameSession = {.isActive = true, .hp = -5, .currentAbilityPoolIndex = 99, .softCurrency = 12};
         },
         [](const Save& s) {
             const GameSessionSave_0_1& run = s.gameSession;
             return run.isActive && run.hp == 1 && run.currentAbilityPoolIndex == 0 && run.softCurrency == 12;
         }},
    };

    for (const auto& [name, spoil, holds] : cases) {
        SCOPED_TRACE(name);
        // The game has to be down before the file is replaced, since a running one could write its
        // own save over it.
        Quit();
        Save spoiled = fresh;
        spoil(spoiled);
        // Replace reports failure with a value that tests true.
        ASSERT_FALSE(DataFolder(files).Replace("save.json", WriteSaveText(spoiled)));
        Start();
        AskEverything();
        // Saves explicitly, so that the check sees the state after all the questions.
        FindComponent<SaveManager>()->Save();
        EXPECT_TRUE(holds(OnDisk())) << WriteSaveText(OnDisk());
        // Lets the game run on with the repaired save, still under this case's trace.
        Wait(1);
    }
}

}  // namespace
}  // namespace quenvald
