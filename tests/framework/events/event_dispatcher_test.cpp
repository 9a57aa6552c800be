/*
 * Checks what the dispatcher does when subscriptions change or a subscriber throws while an event
 * is being sent. The observers add their letters to one shared string, which shows who heard, how
 * often and in what order. Login sends the event and empties the string for the next round.
 */
#include "framework/events/event_dispatcher.h"

#include <gtest/gtest.h>

#include "framework/events/game_events.h"

namespace quenvald {
namespace {

struct Observer final : Trackable {
    Observer(std::string& sharedHeard, char ownLetter) : heard(sharedHeard), letter(ownLetter) {}
    void Hear() { heard += letter; }

    std::string& heard;
    char letter;
};

class EventDispatcherTest : public testing::Test {
protected:
    std::string Login() {
        events.Dispatch(LoginEvent{});
        return std::exchange(heard, "");
    }

    // Must stay above the observers, which keep a reference to it.
    std::string heard;
    Observer a{heard, 'a'};
    Observer b{heard, 'b'};
    EventDispatcher events;
};

TEST_F(EventDispatcherTest, ARemovalWaitsForTheOutermostDispatch) {
    // Runs in a dispatch nested inside Login's. The removal has to wait for Login's to end, so b
    // is still heard twice in "bab"; after that both of b's subscriptions are gone.
    events.Add<MenuOpenedEvent>(a, [&] { events.Remove<LoginEvent>(b, &Observer::Hear); });
    events.Add<LoginEvent>(a, [&] { events.Dispatch(MenuOpenedEvent{}); });
    events.Add<LoginEvent>(b, &Observer::Hear);
    events.Add<LoginEvent>(a, &Observer::Hear);
    events.Add<LoginEvent>(b, &Observer::Hear);
    EXPECT_EQ(Login(), "bab");
    EXPECT_EQ(Login(), "a");
}

TEST_F(EventDispatcherTest, WhoSubscribesDuringADispatchHearsTheNext) {
    events.Add<LoginEvent>(a, [&] {
        for (int i = 0; i < 3; ++i) {
            // Adds to the list that is being gone through. The three wait for the next round,
            // which gives "abbb".
            events.Add<LoginEvent>(b, &Observer::Hear);
        }
        a.Hear();
    });
    EXPECT_EQ(Login(), "a");
    EXPECT_EQ(Login(), "abbb");
}

TEST_F(EventDispatcherTest, AThrowingSubscriberDoesNotDeferRemovalsForEver) {
    events.Add<MenuOpenedEvent>(a, [] { throw std::runtime_error("broken"); });
    events.Add<LoginEvent>(b, &Observer::Hear);
    EXPECT_THROW(events.Dispatch(MenuOpenedEvent{}), std::runtime_error);
    // If the exception left the dispatcher believing it was still sending, this removal would be
    // put off and b would be heard below.
    events.Remove<LoginEvent>(b, &Observer::Hear);
    EXPECT_EQ(Login(), "");
}

TEST_F(EventDispatcherTest, KeysAreExactAndTheChannelsCountApart) {
    enum class Other { Zero };
    events.Add<PurchaseEvent>(a, &Observer::Hear);
    events.Add(Other::Zero, a, &Observer::Hear);
    events.Add(GameEvent::RequestSkipChapter, a, &Observer::Hear);
    events.Add(GameEvent::RequestSkipStage, b, &Observer::Hear);
    events.Add<LoginEvent>(a, [&] {
        events.Dispatch(PurchaseStartEvent{});
        events.Dispatch(GameEvent::RequestSkipStage);
        // Login's dispatch is still running, but enum keys count their own depth, so this removal
        // acts at once and b is heard once.
        events.Remove(GameEvent::RequestSkipStage, b, &Observer::Hear);
        events.Dispatch(GameEvent::RequestSkipStage);
    });
    EXPECT_EQ(Login(), "b");
}

}  // namespace
}  // namespace quenvald
