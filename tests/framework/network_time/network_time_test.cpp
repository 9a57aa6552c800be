/*
 * Checks how the game tells the time from the date header in a web server's answers. Start
 * launches the simulation, builds the texts and the error pop-up that the NetworkTimeManager
 * needs, and collects its results in a list. Some tests talk to a real server on the loopback
 * address and have to wait in real time; the others use a simulated network and move its clocks by
 * hand. After a good answer the time runs on with the elapsed clock, and without one it is the
 * device's local time.
 */
#include <chrono>
#include <thread>

#include "framework/localization/localization_manager.h"
#include "framework/network_time/network_time_manager.h"
#include "framework/network_time/run_scene_marker.h"
#include "framework/views/global_view_layouts.h"
#include "platform/kit/containers.h"
#include "platform/text/label.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

namespace quenvald {
namespace {

// The same moment as 1994-11-06T08:49:37Z. The line break belongs to the header, so a server can
// put the text into its reply as it is.
const std::string GoodDate = "Date: Sun, 06 Nov 1994 08:49:37 GMT\r\n";

// Its presence in the scene is what tells the manager that a run is under way.
class RunContext final : public Component, public RunSceneMarker {};

class NetworkTimeTest : public testing::Test, public Simulation, public Trackable {
protected:
    // Keeps local time two hours from UTC, so a mix-up of the two shows as a wrong hour.
    NetworkTimeTest() { clock.zoneOffset = TimeSpan::FromHours(2); }

    void Start(const std::string& url) {
        Launch({.timeUrl = url});
        SceneObject& services = SceneRoot().AddChild("Services");
        auto& localizer = services.Add<LocalizationManager>();
        localizer.translationPool = LoadLocalizationPool();
        localizer.Initialize();
        SceneObject& canvas = kit::AddCanvas(SceneRoot(), "Canvas", kit::Layer::System);
        errors = &Assemble([&]() -> auto& { return BuildErrorPopUp(canvas); });
        time = &services.Add<NetworkTimeManager>();
        // Takes both helpers, so the localizer must be initialised and the pop-up built before
        // this.
        time->Initialize(localizer, *errors);
        // A test may start the game several times, and results from an earlier round must not
        // count in the next.
        results.clear();
        time->OnDateTimeReceived.Subscribe(*this, [this](bool success) { results.push_back(success); });
    }

    void AskRealServerOnce(const std::string& url) {
        // Comes before Start, so that the launch already finds the real network.
        UseRealNetwork();
        Start(url);
        // Game time stands still, so the manager's regular requests do not come due and
        // RefreshTime's is the only one.
        Time::SetScale(0);
        time->RefreshTime();
    }

    // Gives up after half a minute, so that a fault fails the test instead of hanging it.
    template <class Condition>
    bool StepUntil(Condition condition) {
        for (int i = 0; i < 30'000 && !condition(); ++i) {
            // The server answers in real time, so the loop has to let some pass between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        // Asked once more, because the loop also ends when its tries run out.
        return condition();
    }

    bool StepUntilResult() {
        return StepUntil([&] { return !results.empty(); });
    }

    NetworkTimeManager* time = nullptr;
    ErrorMessageController* errors = nullptr;
    std::vector<bool> results;
};

TEST_F(NetworkTimeTest, TakesTheDateOfARealServerAsUtc) {
    // A 204 reply has no body: the date comes from the header alone.
    const LoopbackServer server(LoopbackServer::Reply(204, GoodDate));
    AskRealServerOnce(server.Url());
    ASSERT_TRUE(StepUntilResult());
    EXPECT_TRUE(time->HasNetworkTime());
    EXPECT_EQ(time->Now(), DateTime::ParseIso("1994-11-06T08:49:37Z"));
}

TEST_F(NetworkTimeTest, ABadDateAnErrorOrARefusalLeavesTheDevicesLocalTime) {
    const LoopbackServer badDate(LoopbackServer::Reply(200, "Date: yesterday\r\n"));
    const LoopbackServer failing(LoopbackServer::Reply(503, GoodDate));
    // Three ways to fail: an unreadable date, a good date on a failed request, and no connection
    // at all.
    for (const std::string& url : {badDate.Url(), failing.Url(), LoopbackServer::RefusingUrl()}) {
        AskRealServerOnce(url);
        ASSERT_TRUE(StepUntilResult());
        EXPECT_EQ(results, std::vector{false});
        EXPECT_EQ(time->Now(), clock.LocalNow());
        Quit();
    }
}

TEST_F(NetworkTimeTest, AnAnswerWithoutADateIsNoResult) {
    const LoopbackServer server(LoopbackServer::Reply(200));
    AskRealServerOnce(server.Url());
    // The server answers in turn, so a later request of our own ends after the manager's.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
    bool answered = false;
    App().devices.http.Get(server.Url(), 30, {*this, [&] { answered = true; }});
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    // Neither success nor failure is reported for such an answer.
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(time->HasNetworkTime());
}

TEST_F(NetworkTimeTest, FramesRunOnThroughSilenceUntilTheRequestTimesOut) {
    const LoopbackServer server("");
    AskRealServerOnce(server.Url());
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
    // The request is still open while these frames pass, so waiting for it does not block the
    // game.
    Step(10);
    EXPECT_TRUE(results.empty());
    // The request's own timeout has to fall within the half minute that StepUntil allows.
    ASSERT_TRUE(StepUntilResult());
    EXPECT_EQ(results, std::vector{false});
}

TEST_F(NetworkTimeTest, QuittingAbandonsARequestThatIsUnderWay) {
    const LoopbackServer server("");
    AskRealServerOnce(server.Url());
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }));
    // The server has the request but has not answered. Quitting must neither wait for it nor
    // report a result.
    Quit();
    EXPECT_TRUE(results.empty());
}

TEST_F(NetworkTimeTest, AFailureKeepsTheLastServerTimeRunningAndTellsThePlayerOnRequest) {
    // Names under .invalid never resolve, so an answer can only come from the simulated network.
    Start("https://time.invalid/");
    time->OnContextLoaded();
    Step();
    const DateTime received = time->Now();
    const TimeSpan receivedAt = elapsedClock.elapsed;
    EXPECT_TRUE(time->HasNetworkConnection());
    EXPECT_FALSE(errors->IsShown());

    http.online = false;
    // Sets the device's clock three days on without any time having elapsed. The time expected
    // below follows the elapsed clock, so these days must not show in it.
    clock.Advance(TimeSpan::FromDays(3));
    AdvanceClocks(TimeSpan::FromHours(5));
    // Long enough for the next regular request to go out and fail.
    Wait(2.1f);
    EXPECT_EQ(time->Now(), received + (elapsedClock.elapsed - receivedAt));
    EXPECT_FALSE(time->HasNetworkConnection());
    EXPECT_EQ(errors->titleText->Text(), "No Connection");
}

// Each step happens between two answers: it moves some clocks, and lets the next answer come or not.
struct Between {
    const char* what;
    // The spans are amounts by which the clocks are moved, not readings, and a negative one turns
    // a clock back.
    TimeSpan device;
    TimeSpan elapsed;
    TimeSpan server;
    bool answered;
    // How far the time moves on.
    TimeSpan moved;
};

TEST_F(NetworkTimeTest, TheTimeRunsOnBetweenAnswersAndAnOlderAnswerNeverTurnsItBack) {
    const TimeSpan day = TimeSpan::FromDays(1);
    const TimeSpan none;
    // The steps build on one another. After the fifth the game's time is a day and an hour on, but
    // the server's just an hour. Two more days put the server at two days and an hour, so the time
    // moves by one day, not two.
    const Between steps[] = {
        {"a day in the background, no answer yet", day, day, day, false, day},
        {"the answer after it", none, none, none, true, none},
        {"the device's clock set forward", day, none, none, true, none},
        {"a server a day behind (a cached page)", none, none, none - day, true, none},
        {"and an hour later", none, TimeSpan::FromHours(1), TimeSpan::FromHours(1), true, TimeSpan::FromHours(1)},
        {"a server that is ahead again", none, none, day + day, true, day},
    };
    Start("https://time.invalid/");
    time->OnContextLoaded();
    Step();
    for (const Between& step : steps) {
        SCOPED_TRACE(step.what);
        const DateTime before = time->Now();
        clock.Advance(step.device);
        elapsedClock.Advance(step.elapsed);
        http.serverClock.Advance(step.server);
        if (step.answered) {
            time->RefreshTime();
            Step();
        }
        // The date header counts whole seconds, and an answer takes a frame.
        EXPECT_GE(time->Now(), before);
        EXPECT_NEAR((time->Now() - before - step.moved).TotalSeconds(), 0, 1);
        EXPECT_TRUE(time->HasNetworkTime());
    }
}

TEST_F(NetworkTimeTest, ARunAsksOnlyAtPauseAndResume) {
    Start("https://time.invalid/");
    time->OnContextLoaded();
    Wait(4.5f);
    // One request at the load and two more within 4.5 seconds.
    EXPECT_EQ(http.requestCount, 3);

    SceneObject& run = SceneRoot().AddChild("Run");
    run.Add<RunContext>();
    // With the marker in the scene, even a context load asks nothing.
    time->OnContextLoaded();
    Wait(10);
    EXPECT_EQ(http.requestCount, 3);
    App().SetPaused(true);
    App().SetPaused(false);
    // One request at the pause and one at the resume bring three to five.
    EXPECT_EQ(http.requestCount, 5);

    run.Destroy();
    // Lets the destruction take effect, so that the marker is gone before the next context loads.
    Step();
    time->OnContextLoaded();
    EXPECT_EQ(http.requestCount, 6);
}

TEST_F(NetworkTimeTest, AnEmptyAddressAsksNobody) {
    Start("");
    time->OnContextLoaded();
    // Time enough for regular requests, had there been any: 4.5 seconds brought three in the test
    // above.
    Wait(5);
    EXPECT_EQ(http.requestCount, 0);
    EXPECT_FALSE(time->HasNetworkTime());
}

}  // namespace
}  // namespace quenvald
