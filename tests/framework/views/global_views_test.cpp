/*
 * Builds the error pop-up and the please-wait screen on one canvas and taps through them, to check
 * who receives a tap and which button calls back.
 */
#include "framework/views/global_view_layouts.h"
#include "platform/text/label.h"
#include "support/localized_test.h"

namespace quenvald {
namespace {

class GlobalViewsTest : public LocalizedTest {
protected:
    void ShowError(const std::string& title, Delegate<> callback) {
        errors.Show(ErrorMessageController::Parameters{title, "Description", "OK", std::move(callback)});
        Wait(0.5f);
    }

    // Members are built in this order, so the error pop-up exists before the please-wait screen
    // and must still be tappable when shown after it.
    ErrorMessageController& errors = Assemble([&]() -> auto& { return BuildErrorPopUp(canvas); });
    PleaseWaitController& pleaseWait = Assemble([&]() -> auto& { return BuildPleaseWait(canvas); });
};

TEST_F(GlobalViewsTest, OnlyTheMainButtonCallsBackAndTheCallbackMayShowTheNextError) {
    // Closing this one with the close button must not reach its callback, which would fail the
    // test.
    const auto next = ErrorMessageController::Parameters{"Second", "", "OK", {*this, [] { ADD_FAILURE(); }}};
    ShowError("First", {*this, [this, next] { errors.Show(next); }});
    ASSERT_TRUE(Tap(errors.button->Object()));
    Wait(0.5f);
    EXPECT_EQ(errors.titleText->Text(), "Second");

    ASSERT_TRUE(Tap(errors.closeButton->Object()));
    EXPECT_FALSE(errors.IsShown());
}

TEST_F(GlobalViewsTest, PleaseWaitBlocksTheScreenButNotAnErrorShownLater) {
    const Button& below = NewButton(canvas, "Below");
    pleaseWait.Show();
    Step();
    EXPECT_FALSE(Tap(below.Object()));

    ShowError("Title", {});
    EXPECT_TRUE(Tap(errors.button->Object()));
}

}  // namespace
}  // namespace quenvald
