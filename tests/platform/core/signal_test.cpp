/*
 * Checks who gets called when a signal is raised, above all when the callbacks change the
 * subscriptions while a raise is running. The listeners append to one shared string, so a single
 * comparison shows which were called, in which order and with which number.
 */
#include "platform/core/signal.h"

#include <string>

#include <gtest/gtest.h>

namespace quenvald {
namespace {

struct Listener final : Trackable {
    Listener(std::string& sharedHeard, char ownLetter) : heard(sharedHeard), letter(ownLetter) {}

    void Hear(int number) { heard += letter + std::to_string(number); }
    void Notice() { heard += letter; }

    std::string& heard;
    char letter;
};

class SignalTest : public testing::Test {
protected:
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    Signal<int> signal;
};

// The first raise adds "a1", "b1" and "a", the second "b2" and "a". Dropping Hear for a leaves
// both its Notice and the Hear of b.
TEST_F(SignalTest, UnsubscribingNamesBothTargetAndMethod) {
    signal.Subscribe(a, &Listener::Hear);
    signal.Subscribe(b, &Listener::Hear);
    signal.Subscribe(a, &Listener::Notice);
    signal.Raise(1);
    signal.Unsubscribe(a, &Listener::Hear);
    signal.Raise(2);
    EXPECT_EQ(heard, "a1b1ab2a");
}

// The inner raise reaches the three new subscriptions, hence "a2a2a2". The outer one still calls
// b, though b was unsubscribed meanwhile, and does not call the new ones with 1.
TEST_F(SignalTest, ARaiseCallsThoseWhoWereSubscribedWhenItBegan) {
    signal.Subscribe(a, [&](int number) {
        if (number != 1) return;
        signal.Unsubscribe(b, &Listener::Hear);
        for (int i = 0; i < 3; ++i) {
            signal.Subscribe(a, &Listener::Hear);
        }
        signal.Raise(2);
    });
    signal.Subscribe(b, &Listener::Hear);
    signal.Raise(1);
    EXPECT_EQ(heard, "a2a2a2b1");
}

TEST_F(SignalTest, ASubscriberDestroyedDuringARaiseIsNotCalled) {
    auto doomed = std::make_unique<Listener>(heard, 'd');
    signal.Subscribe(a, [&] { doomed.reset(); });
    signal.Subscribe(*doomed, &Listener::Hear);
    signal.Subscribe(b, &Listener::Hear);
    signal.Raise(1);
    EXPECT_EQ(heard, "b1");
}

TEST_F(SignalTest, AListenerMayDestroyTheSignal) {
    auto owned = std::make_unique<Signal<int>>();
    owned->Subscribe(a, [&] {
        owned.reset();
        // The callback still uses its captures after the signal is gone, so they have to outlive
        // it.
        a.Notice();
    });
    owned->Subscribe(b, &Listener::Hear);
    owned->Raise(1);
    EXPECT_EQ(heard, "a");
}

TEST_F(SignalTest, AStoredCallbackMayReplaceItself) {
    Delegate<> callback;
    auto captured = std::make_shared<char>();
    const std::weak_ptr<char> watched = captured;
    callback = Delegate<>(a, [&, held = std::move(captured)] {
        const std::weak_ptr<char> own = held;
        callback = {};
        // Assigning to the delegate must not free the captures of the call in progress. They go
        // once it returns.
        EXPECT_FALSE(own.expired());
    });
    callback();
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace quenvald
