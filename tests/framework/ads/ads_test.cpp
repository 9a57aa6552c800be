/*
 * Checks how the outcome of an ad reaches the one who asked, the event bus and the manager's own
 * signal for missing ads. The fixture listens in all three places and writes what it hears into
 * one list, so the tests compare order as well as content. A test asks for an ad, EndVideo plays
 * the SDK's part in finishing it, and the list is then compared. The ad button has a test of its
 * own.
 */
#include <gmock/gmock.h>

#include "framework/ads/ad_button_layout.h"
#include "framework/ads/game_ads_manager.h"
#include "framework/events/event_dispatcher.h"
#include "platform/sdk/sdks.h"
#include "support/log_watch.h"
#include "support/ui_test.h"

namespace quenvald {
namespace {

using testing::ElementsAre;

class AdsTest : public UiTest {
protected:
    AdsTest() {
        App().sdks->pellix.Start();
        Step();
        events.Add<AdEvent>(*this, [this](const AdEvent& event) {
            // Indexed by the event's state, so the order must match the enum's. Context and state
            // join into entries such as "A initiated".
            static constexpr const char* States[] = {" initiated", " completed", " cancelled", " unavailable"};
            heard.push_back(event.context + States[static_cast<int>(event.state)]);
        });
        ads.OnAdUnavailable.Subscribe(*this, [this] { heard.push_back("pop-up"); });
    }

    GameAdsManager::Callback Requester() {
        return {*this, [this](AdResult result) {
                    static constexpr const char* Results[] = {"Complete", "Skipped", "Unavailable"};
                    heard.push_back(Results[static_cast<int>(result)]);
                }};
    }

    // Pass false for a video that was broken off. The step comes before the test looks at what was
    // heard.
    void EndVideo(bool watched) {
        App().sdks->pellix.FinishShowing(watched);
        Step();
    }

    // Empties the list as it hands it over, so the next comparison sees nothing of the previous
    // ad.
    Names TakeHeard() { return std::exchange(heard, {}); }

    // Must stay above the manager, which is built from it and has to be destroyed first.
    EventDispatcher events;
    GameAdsManager ads{events};
    Names heard;
};

TEST_F(AdsTest, TellsTheRequesterAndThenTheBusOfEachOutcome) {
    ads.ShowRewarded(Requester(), "A");
    EndVideo(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("A initiated", "Complete", "A completed"));

    ads.ShowRewarded(Requester(), "B");
    EndVideo(false);
    EXPECT_THAT(TakeHeard(), ElementsAre("B initiated", "Skipped", "B cancelled"));

    // A fullscreen ad sends no initiated event and counts as complete even when it was broken off.
    ads.ShowFullscreen(Requester(), "C");
    EndVideo(false);
    EXPECT_THAT(TakeHeard(), ElementsAre("Complete", "C completed"));

    // Without ads a fullscreen request completes at once. A rewarded one brings the pop-up first,
    // then the answer and the event, yet returns true because the request was taken on.
    sdkConditions.adsAvailable = false;
    ads.ShowFullscreen(Requester(), "D");
    EXPECT_TRUE(ads.ShowRewarded(Requester(), "E"));
    EXPECT_THAT(TakeHeard(), ElementsAre("Complete", "D completed", "pop-up", "Unavailable", "E unavailable"));
}

TEST_F(AdsTest, DropsASecondRequestAndSaysSo) {
    const LogWatch log;
    EXPECT_TRUE(ads.ShowRewarded(Requester(), "First"));
    // Dropped means that this callback is not called at all, not even with a failure.
    EXPECT_FALSE(ads.ShowRewarded({*this, [] { ADD_FAILURE(); }}, "Second"));
    EndVideo(true);
    EXPECT_THAT(heard, ElementsAre("First initiated", "Complete", "First completed"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "in progress"), 1);
}

TEST_F(AdsTest, ARequesterMayAskAgainFromItsCallbackOrDieWaiting) {
    SceneObject& doomed = NewObject();
    // The second request starts inside the first one's callback, before the first's completed
    // event, hence the order expected below. Its owner is gone when its video ends: the callback
    // must stay silent, but the bus still hears the outcome.
    ads.ShowRewarded({*this, [&] { ads.ShowRewarded({doomed, [] { ADD_FAILURE(); }}, "Second"); }}, "First");
    EndVideo(true);
    doomed.Destroy();
    Step();
    EndVideo(true);
    EXPECT_THAT(heard, ElementsAre("First initiated", "Second initiated", "First completed", "Second completed"));
}

TEST_F(AdsTest, TheButtonReportsTapsAndShowsACountFromTwoOn) {
    AdButton& button = Assemble([&]() -> auto& { return AddAdButton(canvas, "Free", "Free"); });
    button.OnClick.Subscribe(*this, [this] { heard.push_back("tap"); });
    Step();
    ASSERT_TRUE(Tap(button.Object()));
    EXPECT_THAT(heard, ElementsAre("tap"));

    button.SetCount(2);
    EXPECT_TRUE(Survey().IsOnScreen(button.countText->Object()));
    EXPECT_EQ(button.countText->Text(), "2");
    // A count of one hides the whole container, not just the number.
    button.SetCount(1);
    EXPECT_FALSE(Survey().IsOnScreen(*button.countContainer));
}

}  // namespace
}  // namespace quenvald
