/*
 * Drives the simulated advertising, store and analytics services. The fixture is both the game,
 * which asks for videos and purchases, and the presenter, which answers for the player, and it
 * notes what it hears as lines in one list. Requests to show or ask are heard at once, but
 * outcomes come one frame later, and most tests compare the list on both sides of that frame. The
 * analytics tests read the log file instead.
 */
#include "platform/sdk/sdks.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/log_watch.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

using Lines = std::vector<std::string>;

// Plays the game's part, and the presenters', and notes all that it hears.
class SdksTest : public SceneTest, public IPurchaseDelegate {
protected:
    SdksTest() {
        sdks.pellix.OnInitialized.Subscribe(*this, [this] { _heard.emplace_back("started"); });
        sdks.pellix.OnShowRequested.Subscribe(*this, [this] { _heard.emplace_back("showing"); });
        sdks.store.OnPurchaseRequested.Subscribe(
            *this, [this](const ProductDescriptor& product) { _heard.push_back("asking " + product.price); });
    }

    void OnInitializeSuccess() override { _heard.emplace_back("open"); }
    void OnInitializeFailure() override { _heard.emplace_back("closed"); }
    void OnPurchaseComplete(const std::string& id, const std::vector<ProductPayoutDescriptor>& payouts) override {
        _heard.push_back(id + " pays " + payouts.at(0).data);
    }
    void OnPurchaseFailure(const std::string& id, const std::string& reason) override {
        _heard.push_back(id + " " + reason);
    }

    void ShowVideo() {
        sdks.pellix.ShowRewardedVideo(
            {*this, [this](bool watched) { _heard.emplace_back(watched ? "watched" : "skipped"); }});
    }

    void OpenStore() {
        sdks.store.Initialize({{.productId = "pack", .price = "0.99", .payouts = {{.data = "hard"}}}});
        sdks.store.RegisterDelegate(*this);
    }

    // Empties the list as it is read, so each comparison covers only what came since the last one.
    Lines Heard() { return std::exchange(_heard, {}); }

    Lines HeardNextFrame() {
        // Nothing may have been heard before the step. This catches an outcome that is reported
        // from inside the call that caused it.
        EXPECT_EQ(Heard(), Lines{});
        Step();
        return Heard();
    }

    Sdks& sdks = *App().sdks;

private:
    Lines _heard;
};

TEST_F(SdksTest, AVideoCompletesOnceOnTheFrameAfterThePlayerIsDone) {
    sdks.pellix.Start();
    // Starting takes effect with the next frame, so no video is offered yet.
    EXPECT_FALSE(sdks.pellix.IsRewardedVideoAvailable());
    EXPECT_EQ(HeardNextFrame(), Lines{"started"});

    for (const bool watched : {true, false}) {
        EXPECT_TRUE(sdks.pellix.IsRewardedVideoAvailable());
        ShowVideo();
        // A frame passes with the video still open, and no outcome may come of it.
        Step();
        EXPECT_EQ(Heard(), Lines{"showing"});
        sdks.pellix.FinishShowing(watched);
        // The second answer must be ignored. In the round with a skipped video it would otherwise
        // turn the outcome into a watched one.
        sdks.pellix.FinishShowing(true);
        EXPECT_EQ(HeardNextFrame(), Lines{watched ? "watched" : "skipped"});
    }
}

TEST_F(SdksTest, AVideoThatCannotBeShownCompletesUnwatched) {
    sdks.pellix.Start();
    HeardNextFrame();
    sdkConditions.adsAvailable = false;
    ShowVideo();
    // With no video to show, the presenter is not called, but the game still gets its answer, a
    // frame later as usual.
    EXPECT_EQ(HeardNextFrame(), Lines{"skipped"});

    sdkConditions.adsAvailable = true;
    bool interstitialEnded = false;
    // The interstitial occupies the screen, so the video asked for next is turned down without a
    // second request to show. The answer that follows belongs to the interstitial.
    sdks.pellix.ShowInterstitial({*this, [&] { interstitialEnded = true; }});
    ShowVideo();
    sdks.pellix.FinishShowing(true);
    Step();
    EXPECT_EQ(Heard(), (Lines{"showing", "skipped"}));
    EXPECT_TRUE(interstitialEnded);
}

TEST_F(SdksTest, APurchaseIsConfirmedOrCancelledOnce) {
    OpenStore();
    // The delegate is registered after Initialize and still hears the result, because that is held
    // back until the next frame.
    EXPECT_EQ(HeardNextFrame(), Lines{"open"});

    sdks.store.Purchase("pack");
    EXPECT_EQ(Heard(), Lines{"asking 0.99"});
    // A second purchase during the first is refused and must not disturb it.
    sdks.store.Purchase("pack");
    sdks.store.ConfirmPurchase();
    sdks.store.ConfirmPurchase();
    // Both outcomes arrive in the same frame, in the order in which they came about, and
    // confirming twice pays once.
    EXPECT_EQ(HeardNextFrame(), (Lines{"pack PurchaseInProgress", "pack pays hard"}));

    sdks.store.Purchase("pack");
    Heard();
    sdks.store.CancelPurchase();
    sdks.store.ConfirmPurchase();
    // The first answer counts, so confirming after the cancellation changes nothing.
    EXPECT_EQ(HeardNextFrame(), Lines{"pack UserCancelled"});
}

TEST_F(SdksTest, APurchaseThatCannotBeMadeFailsWithoutAskingThePlayer) {
    sdkConditions.storeInitializes = false;
    OpenStore();
    EXPECT_EQ(HeardNextFrame(), Lines{"closed"});
    sdks.store.Purchase("pack");
    EXPECT_EQ(HeardNextFrame(), Lines{"pack StoreUnavailable"});

    // Assigning a fresh set of conditions also puts the others back to their defaults, so the
    // store can open this time.
    sdkConditions = {.purchaseFailure = "Declined"};
    OpenStore();
    HeardNextFrame();
    sdks.store.Purchase("pack");
    sdks.store.Purchase("pony");
    // Neither product leads to an "asking" line, which would already have failed the check at the
    // start of HeardNextFrame.
    EXPECT_EQ(HeardNextFrame(), (Lines{"pack Declined", "pony UnknownProduct"}));
}

TEST_F(SdksTest, EachAnalyticsCallIsOneLineAndTheAppTokenIsNotInIt) {
    sdks.attribution.Start({.appToken = "secret"});
    EXPECT_EQ(files.Read(AnalyticsLog::FileName).text.find("secret"), std::string::npos);
    // Empties the log, so the comparison below covers only the calls that follow.
    files.Put(AnalyticsLog::FileName, "");

    sdks.attribution.TrackEvent("abc123", {{"stage", "2"}});
    sdks.productAnalytics.RegisterSuperProperty("Count", 3);
    // The line break in the name has to be written as an escape, or the entry would spread over
    // two lines. The list keeps its mixed types.
    sdks.productAnalytics.Track("Two\nlines", {{"list", {1, "a"}}});
    sdks.gameAnalytics.TrackDesignEvent("Launched");
    EXPECT_EQ(files.Read(AnalyticsLog::FileName).text,
              R"({"service":"Adjust","name":"abc123","properties":{"stage":"2"}}
{"service":"Mixpanel","name":"$super_property","properties":{"Count":3}}
{"service":"Mixpanel","name":"Two\nlines","properties":{"list":[1,"a"]}}
{"service":"GameAnalytics","name":"Launched","properties":{}}
)");
}

TEST_F(SdksTest, TheAnalyticsLogStaysBoundedAndFailsQuietly) {
    for (int i = 0; i < 35; ++i) {
        // Each name fills a tenth of the limit and the surrounding text comes on top, so at most
        // nine entries fit into a file. The 35 need at least four files' worth, but only the
        // current and one older file may remain.
        sdks.gameAnalytics.TrackDesignEvent(std::string(AnalyticsLog::LargestFileSize / 10, 'x'));
    }
    EXPECT_EQ(files.Names(), (Lines{AnalyticsLog::FileName, AnalyticsLog::OlderFileName}));
    for (const std::string& name : files.Names()) {
        EXPECT_LE(files.Size(name), AnalyticsLog::LargestFileSize);
    }

    const LogWatch log;
    // Both calls now fail to write. The game goes on, and the log gets a single warning, not one
    // for each call.
    files.readOnly = true;
    sdks.socialNetwork.Initialize();
    sdks.socialNetwork.Initialize();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace quenvald
