/*
 * Plays through nearly everything that sends an event and checks the names, keys, key order and
 * value types that the services receive. KeysOfEvent holds the expected form of each event, which
 * ExpectedKeys completes and KeysOf derives from the real properties, both as "key:form" words.
 * The fixture's methods script the play, and their order matters because the Adjust calls are
 * compared as one ordered list.
 */
#include <map>

#include "services/services_test.h"

namespace quenvald {
namespace {

// Keys are written with their form: i an integer, r a real, b a boolean, t a text, l a list, m a map.
const std::string Campaign = "gameMode:t chapterId:t chapterIndex:i stageIndex:i difficulty:i ";
// Pieces that others are appended to end in a space, since the words are later split at spaces.
// They stand in the order in which the properties are sent, because the comparison does not sort.
const std::string Endless = "gameMode:t floorIndex:i waveIndex:i ";
const std::string Loadout = "heroLvl:i maxHP:i playthroughCount:i talentList:m gearList:l ";
// CONTEXT is a placeholder that ExpectedKeys replaces by the Campaign or the Endless keys,
// depending on the event's own gameMode.
const std::string Success =
    "CONTEXT " + Loadout +
    "remainingHP:i goldReward:i rewardList:m allAbilities:l reviveCount:i firstTime:b levelPlayTime:i goldStored:i";
const std::string Product = "productId:t localizedPrice:t productCurrency:t productPrice:t ";
const std::string Chapter = "lastUnlockedChapter:i ";
// Added to every event. It starts with a space because some entries, such as Success, do not end
// in one. Keys that the event already has are dropped again in ExpectedKeys.
const std::string Defaults = " sessionTime:r heroId:t heroLvl:i talentCount:i currencies:m gearList:l " + Chapter;

// Also the list of events that must occur: an entry that the play-through never triggers fails the
// test, and an event without an entry makes the lookup throw. It has to stay below the strings it
// is built from, which are initialised in the order they are written.
const std::map<std::string, std::string> KeysOfEvent{
    {"playthrough_start", "CONTEXT " + Loadout + Chapter + "firstTime:b currenciesSpent:m"},
    {"playthrough_complete", Success},
    {"stage_completed", Success},
    {"playthrough_failed",
     "CONTEXT " + Loadout + "goldReward:i rewardList:m allAbilities:l reviveCount:i giveUp:b levelPlayTime:i"},
    {"player_revived", "CONTEXT reviveCount:i currenciesSpent:m"},
    {"player_died", "CONTEXT " + Loadout + "allAbilities:l reviveCount:i levelPlayTime:i"},
    {"ability_chosen", "CONTEXT abilityList:l abilityChoice:t"},
    {"ultimate_activated", "ultimateName:t heroLvl:i goldStored:i " + Chapter + "CONTEXT "},
    {"chest_opened", "chestType:t rewardList:m FreeChest:b currenciesSpent:m"},
    {"item_upgrade", "itemName:t itemLvl:i goldStored:i " + Chapter + "currenciesSpent:m"},
    {"talent_roll", "talentResult:t talentCount:i " + Chapter + "goldStored:i talentList:m currenciesSpent:m"},
    {"hero_levelup", "heroLvl:i goldStored:i " + Chapter + "currenciesSpent:m"},
    {"ui_gear_stat_opened", Chapter},
    {"ui_store_opened", Chapter},
    {"ui_hero_opened", Chapter},
    {"ui_gear_opened", Chapter},
    {"ui_talent_opened", Chapter},
    {"ui_adventure_opened", Chapter},
    {"migrated", "previousVersion:t currentVersion:t"},
    {"milestone_reward_claimed", "chapterIndex:i stageIndex:i difficulty:i rewardIndex:i " + Chapter},
    {"purchase_started", Product + "purchaseContext:t"},
    {"purchase_complete", Product + "purchaseContext:t purchaseSandboxMode:b"},
    {"purchase_failed", Product + "reason:t purchaseContext:t"},
    {"premium_pass_purchased", Product + "seasonNumber:i seasonLevel:i purchaseContext:t"},
    {"bundle_bought", "bundleId:t rewardList:m currenciesSpent:m"},
    {"daily_quest_complete", "dailyQuestId:t"},
    {"daily_quest_reward_claimed", "rewardIndex:i"},
    {"season_reward_claimed", "rewardIndex:i premiumPassActive:b seasonNumber:i seasonLevel:i rewardTrack:t"},
    {"ad_watched", "adContext:t"},
    {"ad_completed", "adContext:t"},
    {"ad_canceled", "adContext:t"},
};

// Builds the full list of words for one event. For "ui_store_opened" the text is
// "lastUnlockedChapter:i" followed by the defaults; the second lastUnlockedChapter is dropped,
// which leaves seven keys with that one first.
Texts ExpectedKeys(const std::string& event, const Json& properties) {
    std::string words = KeysOfEvent.at(event) + Defaults;
    const std::string placeholder = "CONTEXT ";
    // The mode is read only where the placeholder occurs, as other events need not have a
    // gameMode. The placeholder includes its trailing space, and so does each replacement, so the
    // words around it stay apart.
    if (const std::size_t at = words.find(placeholder); at != std::string::npos) {
        words.replace(at, placeholder.size(), properties.at("gameMode") == "CAMPAIGN" ? Campaign : Endless);
    }
    Texts keys;
    std::istringstream in(words);
    for (std::string key; in >> key;) {
        // The first occurrence decides the position, so a default that repeats one of the event's
        // own keys does not move it.
        if (std::ranges::count(keys, key) == 0) keys.push_back(key);
    }
    return keys;
}

// A real with a whole value, such as 2.0, is still 'r', because the stored type decides and not
// the amount. Null gives '?', which matches no entry in the table and so fails the comparison.
char FormOf(const Json& value) {
    if (value.is_number()) return value.is_number_float() ? 'r' : 'i';
    if (value.is_structured()) return value.is_array() ? 'l' : 'm';
    return value.is_boolean() ? 'b' : value.is_string() ? 't' : '?';
}

Texts KeysOf(const Json& properties) {
    Texts keys;
    for (const auto& [key, value] : properties.items()) {
        keys.push_back(key + ":" + FormOf(value));
    }
    return keys;
}

class ObserversTest : public ServicesTest {
protected:
    // The chest is a path to whatever opens it, here a quest, a milestone, a season tier or a shop
    // entry. The four seconds let the opening finish before Collect is tapped.
    void Collect(const std::string& chest) {
        Play("tap " + chest + "\nawait OpenChest\ntap OpenChest\nwait 4\ntap Collect\nwait 1");
    }

    // Hero, gear, talent: the same order in which the last test expects their attribution calls.
    void UpgradeEverything() {
        Play("tap HeroNav\nwait 1\ntap LevelUp\nwait 2");
        Play("tap GearNav\nwait 1\ntap Slot_wpn\nwait 0.5\ntap Merge\nwait 5\ntap GearCelebration/Continue");
        Play("await GearDetails//Close\ntap GearDetails//Close\nwait 0.5");
        Play("tap TalentsTab\nwait 0.5\ntap RollTalent\nawait TalentDetails\nwait 1\ntap TalentDetails");
    }

    void ClaimRewards() {
        Play("tap EventsNav\nwait 1\ntap quest_login/Action\ntap quest_level_up/Action");
        Collect("QuestChest1");
        Play("tap TowerNav\nwait 1\ntap MilestonesButton\nwait 1");
        Collect("meadow_4/Claim");
        Play("tap Milestones//Close\nwait 1\ntap SeasonButton\nwait 1");
        Collect("Tier1/Free/Card");
    }

    // One purchase is confirmed and the last one is cancelled, which gives "purchase_failed" the
    // reason checked at the end.
    void GoShopping() {
        Play("tap ShopNav\nwait 1\ntap ShopPass/BuyPass\nawait ConfirmPurchase\ntap ConfirmPurchase\nwait 2");
        Collect("rare_chest/Open");
        Collect("common_chest/Open");
        Play(
            "tap Counters/Soft\nwait 1\ntap coin_pack_medium/Buy\nwait 0.5\ntap PurchaseConfirmation//Confirm\nwait 3");
        // With ads off the attempt ends in a dialog that has to be closed. Ads are switched on
        // again so that later steps are not affected.
        Play("ads off\ntap coin_pack_small/WatchAd\nawait Okay\ntap Okay\nads on");
        Play("tap Counters/Hard\nwait 1\ntap gems_450/Buy\nawait CancelPurchase\ntap CancelPurchase\nwait 1");
    }

    void LoseATowerAfterARevive() {
        // An idle hero is what loses the run: once before the revive and once after it, up to the
        // game over screen. Continuing from there leaves the run, so the next steps can use the
        // menu.
        Play("tap TowerNav\nwait 1\ntap Home/Play\nwait 1\nautoplay 45\nautoplay-until GiveUp idle");
        Play("await FreeRevive\ntap FreeRevive\nwait 6\nautoplay-until GameOver idle");
        Play("await GameOver//Continue\ntap GameOver//Continue\nwait 2");
    }

    void ComeBackFromAnOlderVersion() {
        // The game has to be closed before the files are replaced, so that the running session
        // cannot write over them. The three numbers are what "migrated" reports as "0.11.0".
        Quit();
        files.Put("appinfo.json", R"({"Version":{"Major":0,"Minor":11,"Revision":0}})");
        files.Put("save.json", "{}");
        Start();
    }

    // The properties of the latest event of that name.
    Json Latest(const std::string& name) const {
        // Stays null if there was no such event. A lookup in it then gives null, so a comparison
        // fails instead of throwing.
        Json latest;
        for (const Json& call : Received("Mixpanel")) {
            if (call.at("name") == name) latest = call.at("properties");
        }
        return latest;
    }

    void ExpectEveryEventInItsForm() const {
        Texts names;
        for (const Json& call : Received("Mixpanel")) {
            const std::string name = call.at("name");
            // Service calls such as "$initialize" and the launch events have no entry in
            // KeysOfEvent, where the lookup would throw.
            if (name.starts_with('$') || name.starts_with("App Launched")) continue;
            names.push_back(name);
            EXPECT_EQ(KeysOf(call.at("properties")), ExpectedKeys(name, call.at("properties"))) << name;
        }
        // The other direction: the loop above checks the events that came, this one that none is
        // missing.
        for (const auto& [name, keys] : KeysOfEvent) {
            EXPECT_GT(std::ranges::count(names, name), 0) << name << " was never sent";
        }

        Texts designEvents = Calls("GameAnalytics");
        // GameAnalytics gets these events as bare names, so keeping the names in the table removes
        // its other calls. What is left must match the Mixpanel events in order and number,
        // repeats included.
        std::erase_if(designEvents, [](const std::string& name) { return !KeysOfEvent.contains(name); });
        EXPECT_EQ(designEvents, names);
    }
};

TEST_F(ObserversTest, APlayThroughReportsEveryEventAndEveryAttributionToken) {
    Start();
    Play("autoplay 900\nexpect-scene MainMenu");
    // Checked now, because the later runs send newer events of the same name and Latest would find
    // those.
    EXPECT_EQ(Latest("playthrough_start")["lastUnlockedChapter"], 1);

    Play("player middling");
    UpgradeEverything();
    ClaimRewards();
    GoShopping();
    LoseATowerAfterARevive();
    // The same observers again, which must have forgotten the tower.
    Play("tap AdventureTab\nwait 1\ntap PlayFloor\nwait 1\nautoplay 5");
    ComeBackFromAnOlderVersion();

    ExpectEveryEventInItsForm();
    // This is the start of the second floor run, the one after the lost tower, along with what it
    // cost.
    EXPECT_EQ(Latest("playthrough_start")["gameMode"], "ENDLESS");
    EXPECT_EQ(Latest("playthrough_start")["currenciesSpent"].dump(), R"({"goldenapples":1})");
    EXPECT_EQ(Latest("hero_levelup")["heroId"], "quen");
    EXPECT_EQ(Latest("hero_levelup")["lastUnlockedChapter"], 4);
    EXPECT_EQ(Latest("purchase_failed")["reason"], "UserCancelled");
    EXPECT_EQ(Latest("migrated")["previousVersion"], "0.11.0");
    // The price of the pass in hundredths, 499 for 4.99. It must be reported once, for the
    // confirmed purchase.
    const std::string revenue =
        R"($business {"currency":"USD","amount":499,"itemType":"premium_pass","itemId":"premium_pass","cartType":""})";
    EXPECT_EQ(std::ranges::count(Calls("GameAnalytics"), revenue), 1);

    Texts attributed = Calls("Adjust");
    // The game starts more than once during this test, and each "$initialize" would break up the
    // list.
    std::erase_if(attributed, [](const std::string& call) { return call.starts_with("$initialize"); });
    // Taken from what Mixpanel received instead of a fixed name, so the test accepts whichever
    // talent was rolled but both services must agree on it. The dump keeps the quotation marks
    // that the expected text needs.
    const std::string talent = Latest("talent_roll")["talentResult"].dump();
    // Compared as a whole, so a call that is missing, doubled or out of order fails. Numbers
    // appear as texts here, such as "9" for heroLvl, although Mixpanel gets them as integers.
    EXPECT_EQ(attributed, (Texts{
                              R"(wq7tun {"chapterIndex":"1"})",
                              "bx4rme",
                              R"(hy2dav {"chapterIndex":"1"})",
                              R"(tu5gip {"heroLvl":"9"})",
                              R"(vm6soy {"itemName":"shortbow_wpn_2","itemLvl":"2"})",
                              R"(rz1keb {"talentResult":)" + talent + R"(,"talentCount":"7"})",
                              "dn3wax",
                              R"(pk0lic {"chestType":"Rare Chest"})",
                              "ge9ruf",
                              R"(pk0lic {"chestType":"Common Chest"})",
                              "cf8nol",
                          }));
}

}  // namespace
}  // namespace quenvald
