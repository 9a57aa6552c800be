/*
 * Checks how players are drawn into experiment variants, how a variant's catalog changes the
 * start, and what the services are told about it. Most setups edit a copy of the content through
 * ReplaceContent before Start, because a launch reads the experiments and catalogs from there. Two
 * tests call QelAbTest directly with experiments of their own, after Launch instead of Start.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "framework/storage/qel_local_storage.h"
#include "platform/core/errors.h"
#include "progression/profile/player_profile.h"
#include "services/experiments/qel_ab_test.h"
#include "services/experiments/qel_ab_test_manager.h"
#include "services/services_test.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace quenvald {
namespace {

class ExperimentsTest : public ServicesTest {
protected:
    // The real content, but for one file.
    void ReplaceContent(const std::string& path, const std::string& text) {
        namespace fs = std::filesystem;
        settings.contentFolder = _folder.Path();
        // A test may call this twice, as when SetControlShare follows a replaced variant. Skipping
        // what exists keeps the earlier replacement; without the option the second copy would
        // throw on the first file already there. The named file is then overwritten in any case.
        fs::copy(BuildInfo::ContentFolder(), settings.contentFolder,
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        std::ofstream(fs::path(settings.contentFolder) / path) << text;
    }

    void SetControlShare(double share) {
        // Read from the original folder, not the copy, so a second call starts from the original
        // settings and drops other edits made to settings.json.
        Json json = Json::parse(std::ifstream(BuildInfo::ContentFolder() + "/settings.json"));
        json["abTests"]["experiments"][0]["controlGroupPercentage"] = share;
        // A recognisable value, which the first test later searches for in the analytics file.
        json["analytics"]["adjustAndroidAppToken"] = "top-secret";
        ReplaceContent("settings.json", json.dump());
        // Without this the share would not matter, as the player would stay in the control group.
        options.controlGroupOnly = false;
    }

    // Without the quest that logging in completes.
    Texts LaunchCalls(const std::string& service) const {
        Texts calls = Calls(service);
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("daily_quest_complete"); });
        return calls;
    }

private:
    TemporaryFolder _folder;
};

TEST_F(ExperimentsTest, AFirstLaunchDrawsAVariantWhoseCatalogSetsThePlayerUpAndLaterLaunchesKeepIt) {
    ReplaceContent(
        "variants/generous_start.json",
        R"({"PlayerData": {"new_player": {"startCurrencies": [{"currencyTypeData": "hard", "quantity": 777}]}}})");
    // A share of 0 leaves the control group no chance, so the expected variant does not depend on
    // luck.
    SetControlShare(0);
    Start();
    EXPECT_EQ(Service<PlayerProfile>().GetCurrency("hard"), 777);
    const std::string variant = R"($super_property {"AB Variants":"StartBalances.Generous"})";
    // The order counts: the variant is set as a property before the session count and before any
    // launch event.
    EXPECT_EQ(LaunchCalls("Mixpanel"), (Texts{"$initialize", variant, R"($super_property {"Session Count":0})",
                                              "App Launched First Time", "App Launched"}));
    EXPECT_EQ(LaunchCalls("GameAnalytics"), (Texts{"$initialize", "App Launched", "AbVariant.StartBalances.Generous"}));
    EXPECT_EQ(Calls("Facebook"), Texts{"$initialize"});
    ASSERT_EQ(Received("Adjust").size(), 1u);
    const Json attribution = Received("Adjust").front().at("properties");
    EXPECT_EQ(attribution.at("environment"), "production");
    EXPECT_EQ(attribution.at("sendInBackground"), true);
    EXPECT_TRUE(FindObject("GameAnalytics") && FindObject("Adjust"));
    // The token put into the settings must not appear in the recorded calls.
    EXPECT_EQ(files.Read("analytics.jsonl").text.find("top-secret"), std::string::npos);

    Play("wait 3");
    // With a share of 1 a new draw could only give the control group. Seeing the Generous variant
    // again therefore proves that the stored assignment was used.
    SetControlShare(1);
    Quit();
    // Cleared between Quit and Start, so that the lists below hold the second launch alone.
    ForgetCalls();
    Start();
    EXPECT_EQ(LaunchCalls("Mixpanel"),
              (Texts{"$initialize", variant, R"($super_property {"Session Count":1})", "App Launched"}));
    EXPECT_TRUE(FindComponent<QelAbTestManager>()->GetActiveVariantValue());
    // The launch count includes the current launch, while the "Session Count" reported above is
    // still 1.
    EXPECT_EQ(QelLocalStorage::GetAppLaunchCount(), 2);
}

TEST_F(ExperimentsTest, TheControlGroupKeepsTheDefaultCatalog) {
    Start();
    EXPECT_EQ(FindComponent<QelAbTestManager>()->GetActiveVariantName(), "StartBalances.ControlGroup");
    // The control group has a name to report but no value, and so no catalog to put over the
    // default one.
    EXPECT_FALSE(FindComponent<QelAbTestManager>()->GetActiveVariantValue());
}

TEST_F(ExperimentsTest, WithoutExperimentsNoVariantIsReported) {
    Json json = Json::parse(std::ifstream(BuildInfo::ContentFolder() + "/settings.json"));
    json.erase("abTests");
    ReplaceContent("settings.json", json.dump());
    Start();
    // Index 1 comes straight after "$initialize", the place where the variant would be reported if
    // there were one.
    EXPECT_EQ(LaunchCalls("Mixpanel").at(1), R"($super_property {"Session Count":0})");
    EXPECT_EQ(LaunchCalls("GameAnalytics"), (Texts{"$initialize", "App Launched"}));
}

TEST_F(ExperimentsTest, AFaultyVariantStopsTheStartOfAPlayerWhoIsNotInIt) {
    ReplaceContent("variants/generous_start.json", R"({"PlayerData": {"new_player": {"defaultHero": "nobody"}}})");
    try {
        // The control group setting is left alone here, so this player would not get the variant.
        // Its file must be checked all the same, and the error has to name the file and the entry.
        Start();
        FAIL() << "the game started";
    } catch (const ContentError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("variants/generous_start.json: new_player")) << error.what();
    }
}

TEST_F(ExperimentsTest, TheControlGroupGetsItsShareAndTheVariantsSplitTheRest) {
    Launch();
    const AbExperimentData experiment{"E", {{"A"}, {"B"}}, 0.2f};
    std::map<std::string, int> drawn;
    for (int i = 0; i < 10'000; ++i) {
        // Each call draws again. Of 10,000 draws a share of 0.2 gives about 2,000 to the control
        // group, and the other 8,000 split into 4,000 each. The tolerance of 200 is about four
        // standard deviations or more, so chance alone rarely fails the test.
        ++drawn[QelAbTest::GetExperimentVariant(experiment)];
    }
    EXPECT_NEAR(drawn["E.ControlGroup"], 2000, 200);
    EXPECT_NEAR(drawn["E.A"], 4000, 200);
    EXPECT_NEAR(drawn["E.B"], 4000, 200);
}

TEST_F(ExperimentsTest, AssignmentsAreStoredAllOrNoneAndFoundByTheirWholeId) {
    Launch();
    const AbExperimentData prices{"Prices", {{"Low"}}, 0};
    const LogWatch log;
    // The first experiment has no variants. That is logged as one error, and the valid "Prices"
    // beside it is not stored either.
    QelAbTest::Initialize({{{"Empty"}, prices}});
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(QelAbTest::GetAllSelectedVariantNames(), Texts{});

    QelAbTest::Initialize({{{"Pace", {{"Fast"}}, 0}, prices}});
    EXPECT_EQ(QelAbTest::GetSelectedVariantByExperimentId("Prices", VariantNameType::VariantNameOnly), "Low");
    // "Price" is only the beginning of a stored id, so it must find nothing and give an empty
    // text.
    EXPECT_EQ(QelAbTest::GetSelectedVariantByExperimentId("Price", VariantNameType::VariantNameOnly), "");
    EXPECT_EQ(QelAbTest::GetSelectedVariantByExperimentId("Prices", VariantNameType::Full), "Pace.Fast");
}

}  // namespace
}  // namespace quenvald
