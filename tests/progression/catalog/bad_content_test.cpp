/*
 * Breaks the real catalog content in one place at a time and checks that loading refuses it with a
 * message that leads to the place. A table lists the changes; FaultsAfter applies one to a copy of
 * the files, loads them and returns the fault as text. The last test changes an id throughout the
 * files instead and passes an empty change. Both tests call Start before they read the content.
 */
#include <nlohmann/json.hpp>

#include "app/game_content.h"
#include "platform/core/errors.h"
#include "support/game_test.h"

namespace quenvald {
namespace {

// One value of the real content changed, or removed when it is null, and a part of the fault that must follow.
struct Slip {
    // The name alone; the folder and the extension are added when the files are compared.
    std::string file;
    // A JSON pointer. A final "-" means the place after the last element of an array, which
    // appends.
    std::string pointer;
    // JSON text, so a string carries its own quotes inside the raw literal. The text null stands
    // for removal and cannot be used to store a null.
    std::string value;
    // Only a part of the message, chosen to name the rule or the place that makes this fault
    // different from the others.
    std::string fault;
};

// Takes the files by value, so a change never carries over into the next call. A default Slip
// matches no file and loads them as they were passed.
std::string FaultsAfter(const Slip& slip, std::vector<ContentFile> files, const LocalizationPool& texts) {
    using Json = nlohmann::ordered_json;
    for (ContentFile& file : files) {
        if (file.path != "catalog/" + slip.file + ".json") continue;
        // The ordered kind of JSON keeps the keys as they stand in the file, where the plain one
        // would sort them, so the slip stays the only difference.
        Json json = Json::parse(file.text);
        const Json::json_pointer place(slip.pointer);
        if (slip.value == "null") {
            // Looks up the parent with at, which throws if the path is wrong instead of creating
            // it. The last part is erased as a key, so only members of objects can be removed, not
            // elements of arrays.
            json.at(place.parent_pointer()).erase(place.back());
        } else {
            // Unlike at, this creates what is missing, which is how a slip adds a new entry such
            // as "stray". A misspelt path would therefore add a value too, and show up only as a
            // fault that fails to appear.
            json[place] = Json::parse(slip.value);
        }
        file.text = json.dump();
    }
    try {
        LoadCatalogs(files, texts);
        // Matches none of the expected faults, so content that loads by mistake fails the test
        // with a readable reason.
        return "it loaded";
    } catch (const ContentError& error) {
        // Only content errors count as a refusal. A parse error in the value of a slip, for
        // example, leaves the function and fails the test.
        return error.what();
    }
}

using BadContentTest = GameTest;

TEST_F(BadContentTest, IsRefusedWithItsPlace) {
    // These prefixes point into the real content. Those ending in a number, and the slips that add
    // one, depend on the order of the rows there, so reordering a table can make a slip hit
    // another row.
    const std::string refills = "/CurrencyConfigData/currency_config/refillables";
    const std::string gear = "/GearProgressionData/gear_table/list";
    const std::string weapon = "/WeaponData/acorn_weapon_5";
    const std::string chest = "/ChestData/common_chest";
    const std::string season = "/SeasonConfigData/season";
    const std::string stages = "/StageProgressionData/stage_table/list";
    const std::string spawn = "/PredeterminedStepData/scripted_spawns/list/0";
    const std::string floor = "/EndlessFloorProgressionData/endless_floors/list/0";
    const std::string milestone = "/MilestoneRewardsData/milestones/list/0";
    // The message may name another place than the one changed, since many rules tie entries
    // together. Removing acorn_weapon_5 is reported for the gear item acorn_wpn_5, which then has
    // no weapon data, and giving the second refill rule to "soft" is reported as a missing rule
    // for "goldenapples". Where a reference is tested, the value names an asset that exists but is
    // of the wrong kind, as "splinter" does, so that the check of the kind is reached and not the
    // one for unknown names. Numbers sit just past their limit, such as 0 where the value must be
    // above 0.
    const std::vector<Slip> slips{
        {"currencies", "/CurrencyTypeData/key/icon", R"("icons/lock")", R"(key: icon: must be "currency/key")"},
        {"currencies", "/CurrencyTypeData/energy/conversionFromHard", "0", R"("energy" needs a conversionFromHard)"},
        {"currencies", refills + "/0/refillInterval", "0", "refillInterval: must be above 0"},
        {"currencies", refills + "/1/currencyType", R"("soft")", R"(needs a rule for "goldenapples")"},
        {"gear", gear + "/1/nextUpgrade", R"("shortbow_wpn_1")", "the chain of merges never ends"},
        {"gear", gear + "/0/level", "6", "is above the highest rarity"},
        {"gear", gear + "/0/attributes/stat_luck", "1", "stat_luck: is not a stat"},
        {"gear", gear + "/0/baseStats/stat_attack_speed", "0.9", "needs an attack speed of at least 1"},
        {"gear", "/GearData/stray", R"({"icon": "icons/lock"})", "stray: has no row in the gear table"},
        {"weapons", "/WeaponData/acorn_weapon_5", "null", "acorn_wpn_5: is a weapon that no WeaponData names"},
        {"weapons", weapon + "/weaponTemplate", R"("splinter")", "WeaponTemplateAsset, found a BulletTemplate"},
        {"weapons", weapon + "/bulletTemplate", R"("arena_bounds")", "BulletTemplateAsset, found a StageLayout"},
        {"enemies", "/AgentData/bat/agentTemplate", "null", "agentTemplate: must not be missing"},
        {"enemies", "/AgentData/bat/agentTemplate", R"("splinter")", "AgentTemplateAsset, found a BulletTemplate"},
        {"enemies", "/AgentData/wasp/customBehaviors/0/projectileTemplate", R"("splinter")", "found a BulletTemplate"},
        {"enemies", "/AgentData/bat/customBehaviors",
         R"([{"kind": "SpawnerBehaviorData"}, {"kind": "SpawnerBehaviorData"}])", "has two of one kind"},
        {"enemies", "/AgentData/ability_ball/isAbilityAgent", "false", "data: must be an ability ball"},
        {"heroes", "/HeroProgressionData/hero_levels/list/3/level", "9", "level: must be 4"},
        {"loot", "/LootTableData/loot_spare_bow/items/0/weight", "-1", "weight: must be at least 0"},
        {"loot", "/LootTableData/loot_spare_bow/items/0/lootType", R"("wpn")", "expected a gear item or a currency"},
        {"shop", chest + "/hardCost/quantity", "-1", "quantity: must be at least 0"},
        {"shop", chest + "/bundleData/payouts/0/data", R"("soft")", "expected a loot table"},
        {"shop", "/BuyableBundleData/coin_pack_small/bundle/payouts/0/data", R"("loot_spare_bow")",
         "expected a gear item or a currency"},
        {"shop", "/StoreConfigData/shop/hardPacks/0/productRow/-", R"("gems_80")", "no row of more than 3 tiles"},
        {"quests", "/DailyQuestConfigData/daily_quests/dailyQuestRewards/-", "{}", "has room for 4 chests"},
        {"season", season + "/seasonDuration", "0", "seasonDuration: must be above 0"},
        {"season", season + "/startDate", R"("soon")", "startDate: expected a time"},
        {"season", season + "/trackItems/2/claimGoal", "1", "must be above the goal before it"},
        {"chapters", "/ChapterData/moss/stages", "[]", "moss: stages: must not be missing or empty"},
        {"chapters", "/ChapterData/moss/stages/0", R"("meadow_1")", R"(the name "meadow_1" is taken)"},
        {"chapters", "/ChapterData/moss/stages/0", R"("moss_0")", R"(the stage table has no row "moss_0")"},
        {"stages", stages + "/0/agents", R"([{"count": 0}])", "count: must be at least 1"},
        {"stages", stages + "/4/agents", "[]", "meadow_2: has no enemies"},
        {"stages", stages + "/4/agents/0/agentData", R"("ability_ball")", "meadow_2.agentData: an ability ball"},
        {"scripted_spawns", spawn + "/agentData", R"("ability_ball")", "an ability ball is not counted"},
        {"scripted_spawns", spawn + "/id", R"("meadow_2")", "leaves out wave 0"},
        {"endless", floor + "/waves", "0", "waves: must be at least 1"},
        {"endless", floor + "/chapters", R"("9")", "a fight without scripted spawns"},
        {"endless", floor + "/chapters", R"("1;2")", "expected chapter numbers"},
        {"milestones", milestone + "/stage", R"("moss_1")", R"(chapter 0 has no stage "moss_1")"},
        {"milestones", milestone + "/hard/0", R"("soft")", R"(there is no loot table "soft")"},
        {"game", "/GameData/game/abilityPoolDataList", R"([{"abilityCategoryDataList": [{}, {}, {}, {}]}])",
         "has room for 3 categories"},
        {"announcement", "/AnnouncementData/announcement", "null", "expected one AnnouncementData, found 0"},
        {"announcement", "/AnnouncementData/second", "{}", "expected one AnnouncementData, found 2"},
    };

    Start();
    const LocalizationPool texts = LoadLocalizationPool();
    // Read once and copied for each slip, so that the rows of the table do not depend on each
    // other.
    const std::vector<ContentFile> files = ReadCatalogFiles();
    for (const Slip& slip : slips) {
        // The expected part comes first and the text searched second. As an EXPECT it lets the
        // remaining slips run, and the pointer tells which one failed.
        EXPECT_PRED_FORMAT2(testing::IsSubstring, slip.fault, FaultsAfter(slip, files, texts)) << slip.pointer;
    }
}

TEST_F(BadContentTest, AnIdOfOldSavesCannotBeRenamed) {
    Start();
    std::vector<ContentFile> files = ReadCatalogFiles();
    const std::string id = "shortbow_wpn_5";
    // The id is replaced wherever it occurs, references included. The content stays consistent in
    // itself, and only the rule about old saves is left to object.
    for (ContentFile& file : files) {
        // Searching from the start again ends only because the new name does not contain the old
        // one.
        for (auto at = file.text.find(id); at != std::string::npos; at = file.text.find(id)) {
            file.text.replace(at, id.size(), "best_bow");
        }
    }
    // Compares the whole message, not a part, to show that nothing else was found wrong.
    EXPECT_EQ(FaultsAfter({}, files, LoadLocalizationPool()),
              R"(catalog: old saves need the GearData "shortbow_wpn_5")");
}

}  // namespace
}  // namespace quenvald
