/*
 * Checks the rules of single catalog records first, with data made up on the spot, and then those
 * of the real catalog, which CatalogTest reaches through the running game. The made-up cases cover
 * levels, imports and the grouping of spawns. The later ones check look-ups and texts, and whether
 * the numbers of the first chapters let a player afford the tutorials. A change of game balance
 * can therefore fail the last test without any change of code.
 */
#include "framework/catalog/database.h"
#include "framework/context/service_locator.h"
#include "framework/localization/localization_manager.h"
#include "progression/catalog/chapter_data.h"
#include "progression/catalog/currency_import.h"
#include "progression/catalog/daily_quest_data.h"
#include "progression/catalog/database_config.h"
#include "progression/catalog/endless_floor_data.h"
#include "progression/catalog/gear_data.h"
#include "progression/catalog/hero_data.h"
#include "progression/catalog/loot_data.h"
#include "progression/catalog/quest_objective_data.h"
#include "progression/catalog/stage_data.h"
#include "progression/catalog/talent_data.h"
#include "progression/catalog/unlock_data.h"
#include "support/game_test.h"
#include "support/log_watch.h"

namespace quenvald {
namespace {

TEST(HeroData, TheUltimateFollowsTheLevel) {
    HeroData hero;
    // A hero without ultimates has to cope with any level, and gives no ultimate instead of
    // reading an empty list.
    EXPECT_FALSE(hero.HasUnlockedUltimate(99));
    EXPECT_EQ(hero.GetUltimateFromHeroLevel(99), nullptr);

    hero.ultimateInfos = {{5}, {10}};
    // Ultimates unlock at levels 5 and 10, so 9 still gives the first and 10 the second. The index
    // is 0 at level 4 too, which is why it says nothing without HasUnlockedUltimate.
    for (const auto& [level, isUnlocked, index] :
         {std::tuple{4, false, 0}, {5, true, 0}, {9, true, 0}, {10, true, 1}}) {
        EXPECT_EQ(hero.HasUnlockedUltimate(level), isUnlocked) << level;
        EXPECT_EQ(hero.GetUltimateLevel(level), index) << level;
    }
}

using CurrencyImportTest = GameTest;

TEST_F(CurrencyImportTest, KeepsTheIconWhenTheRowNamesNoPicture) {
    Start();
    const LogWatch log;
    CurrencyTypeData currency;
    currency.SerializeData({"shells", "DATA_Shells", "currency/soft", 3});
    // Imports into the same record again. The id, the title and the rate are overwritten, but a
    // picture that does not exist leaves the earlier icon in place and logs one warning that names
    // the row.
    currency.SerializeData({"pearls", "DATA_Pearls", "currency/nothing", 2});

    EXPECT_EQ(std::tuple(currency.id, currency.title, currency.conversionFromHard),
              std::tuple("pearls", "DATA_Pearls", 2.0f));
    EXPECT_EQ(currency.icon.Path(), "currency/soft");
    EXPECT_EQ(log.Count(LogLevel::Warning, "pearls"), 1);
}

TEST(StageData, GathersItsScriptedSpawnsByWave) {
    auto script = std::make_unique<PredeterminedStepData>();
    script->name = "script";
    // Each entry holds a stage id, a wave and a spawn; the delays differ only so that the spawns
    // can be told apart afterwards.
    script->list = {{"a", 0, {.delay = 1}}, {"b", 0, {.delay = 2}}, {"a", 1, {.delay = 3}}, {"a", 0, {.delay = 4}}};
    AssetManager assets;
    assets.Add(std::move(script));
    StageProgressionDataElement row;
    row.id = "a";

    StageData stage;
    stage.Override(row, assets);

    std::vector<std::vector<float>> delays;
    for (const SpawnStepData& step : stage.predeterminedStepList) {
        delays.emplace_back();
        for (const SpawnData& spawn : step.spawnDataList) {
            delays.back().push_back(spawn.delay);
        }
    }
    // Stage "a" has delays 1 and 4 in wave 0 and 3 in wave 1. The spawn of "b" is left out, and
    // within a wave the order of the table is kept.
    EXPECT_EQ(delays, (std::vector<std::vector<float>>{{1, 4}, {3}}));
}

class CatalogTest : public GameTest {
protected:
    void SetUp() override { Start(); }

    // This and Localizer dereference what they find without a check, so they need the game that
    // SetUp has started.
    static const DatabaseConfig& Catalog() { return FindComponent<ServiceLocator>()->Resolve<Database>()->Current(); }
    static const LocalizationManager& Localizer() { return *FindComponent<LocalizationManager>(); }

    // Rounds for each stage before adding, which can differ from rounding the total: two stages of
    // 13 coins at a multiplier of 1.1 give 14 + 14 = 28, not 29.
    static int FirstClearCoins(const ChapterData& chapter) {
        int coins = 0;
        for (const StageData* stage : chapter.stages) {
            coins += RoundToInt(static_cast<float>(stage->softCurrencyQuantity) * chapter.primaryCoinMultiplier);
        }
        return coins;
    }
};

TEST_F(CatalogTest, FloorsPastTheTableReplayTheLastAndSkipUnknownChapters) {
    const auto& floors = Catalog().endlessFloorProgressionData;
    const auto& chapters = Catalog().chapters;
    // Addresses are compared, so it must be the very row of the table and not an equal copy.
    // Numbers below the first floor are held at the first in the same way.
    EXPECT_EQ(&floors.GetFloorData(999), &floors.list.back());
    EXPECT_EQ(&floors.GetFloorData(-1), &floors.list.front());
    // The text counts chapters from 1, so 5 and 2 become the indexes 4 and 1, in the order
    // written. The space is ignored, and 0 and 99 are dropped without an error.
    EXPECT_EQ(floors.GetChapterDatas("5, 2,0,99", chapters), (std::vector{chapters[4], chapters[1]}));
}

TEST_F(CatalogTest, TalentsAndQuestsPutTheirNumbersIntoWords) {
    // Taking the talent by reference to its base keeps the derived kind, whose way of wording the
    // number is what is tested.
    const auto describe = [](TalentData&& talent, float startValue, int level) {
        talent.description = "{0}";
        talent.startValue = startValue;
        talent.increment.incrementValue = 0.01f;
        return talent.GetDescriptionAtLevel(level, Localizer());
    };
    EXPECT_EQ(describe(GoldBoostTalentData(), 0.05f, 0), "0");
    // The start value belongs to level 1, so level 3 adds two increments: 0.05 + 2 * 0.01 = 0.07,
    // shown as a percentage. Level 0 shows 0 and not the start value.
    EXPECT_EQ(describe(GoldBoostTalentData(), 0.05f, 3), "7");
    // Shown as a plain number without its fraction, not as a percentage.
    EXPECT_EQ(describe(MaxHpBoostTalentData(), 2.5f, 1), "2");
    // The start value of 9 plays no part here; the text shows the level.
    EXPECT_EQ(describe(ExtraBulletTalentData(), 9, 2), "2");

    for (const QuestObjectiveData* objective : Catalog().dailyQuestConfigData.questObjectives) {
        // A brace left over means a number was not filled in, and an underscore points to a raw
        // text key, such as DATA_Shells, that was never translated.
        EXPECT_EQ(objective->GetDescription(Localizer()).find_first_of("{_"), std::string::npos) << objective->id;
    }
}

// A guided tutorial starts only as a chapter's unlock pop-up closes, and only if the player can pay there and then.
TEST_F(CatalogTest, EachOfTheFirstThreeChaptersPaysForItsGuidedTutorial) {
    const DatabaseConfig& catalog = Catalog();
    const auto& chapters = catalog.chapters;
    const GearData* bow = catalog.GetGearById("shortbow_wpn_1");
    const GearProgressionData& gear = catalog.gearProgressionData;

    // Each chapter is measured by its own coins alone, so the check holds even if the player has
    // spent everything from the chapters before.
    EXPECT_GE(FirstClearCoins(*chapters[0]),
              catalog.heroProgressionData.GetProgressionAtLevel(catalog.heroes[0]->id, 2).cost01);
    EXPECT_GE(FirstClearCoins(*chapters[1]), catalog.talentProgressionData.GetProgressionAtLevel(0)->cost);
    EXPECT_EQ(catalog.unlockData.talentUnlockRequirement.unlockedAfterChapter, chapters[1]);
    EXPECT_GE(FirstClearCoins(*chapters[2]), gear.GetNextProgression(bow->id)->cost);

    // No weapon drops by chance until then, and the bow that completes the merge comes from the last stage.
    const UnlockRequirement* weapons = catalog.unlockData.GetUnlockRequirement(catalog.GetGearTypeById("wpn"));
    // An ASSERT, because the pointer is dereferenced right after it.
    ASSERT_NE(weapons, nullptr);
    EXPECT_EQ(weapons->unlockedAfterChapter, chapters[2]);
    EXPECT_EQ(gear.GetProgression(bow->id)->nextUpgradeQuantity, 3);
    for (const ChapterData* chapter : {chapters[0], chapters[2]}) {
        const StageLootTable& loot = chapter->stages.back()->primaryLootTable;
        // With a single entry the draw cannot give anything but the bow, and the size must hold
        // before the entry is read.
        ASSERT_EQ(loot.lootTable->items.size(), 1U);
        EXPECT_EQ(loot.lootTable->items[0].lootData.lootType, bow);
        // Weapons unlock only after the third chapter, so in both of these chapters the bow is
        // still a locked item and would otherwise be withheld.
        EXPECT_TRUE(loot.allowLockedItems);

        // Adds up the most that the stages could drop. If five stages dropped up to one item each,
        // the upper end of the guaranteed range would have to be at least 5, or the limit could be
        // used up before the last stage gives its bow.
        int mostDrops = 0;
        for (const StageData* stage : chapter->stages) {
            mostDrops += stage->primaryLootTable.maxDrop;
        }
        EXPECT_GE(chapter->guaranteedDropRange.y, mostDrops) << "luck could crowd out the bow of " << chapter->id;
    }
}

}  // namespace
}  // namespace quenvald
