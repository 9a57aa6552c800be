/*
 * Records a view's hooks and notifications in one string and checks their order through hiding,
 * showing and focusing.
 */
#include "framework/views/ui_view_controller.h"

#include "support/scene_test.h"

namespace quenvald {
namespace {

struct NotingView final : UIViewController {
    // The sign tells whether the object itself was active at that moment, which shows on which
    // side of a hook the switch happens.
    void Note(const std::string& what) { notes += what + (Object().IsActiveSelf() ? "+ " : "- "); }

    void OnInitialized() override { Note("init"); }
    void OnBeforeShow(const std::any&) override { Note("beforeShow"); }
    void OnShow(const std::any& param) override { Note("show" + std::to_string(std::any_cast<int>(param))); }
    void OnBeforeHide() override { Note("beforeHide"); }
    void OnHide() override { Note("hide"); }
    void OnFocus() override { Note("focus"); }
    void OnUnfocus() override { Note("unfocus"); }

    std::string notes;
};

using UIViewControllerTest = SceneTest;

TEST_F(UIViewControllerTest, HooksAndNotificationsComeInTheirOrder) {
    auto& view = NewObject().Add<NotingView>();
    view.OnShown.Subscribe(view, [&] { view.Note("Shown"); });
    view.OnHidden.Subscribe(view, [&] { view.Note("Hidden"); });
    view.OnFocused.Subscribe(view, [&] { view.Note("Focused"); });
    view.OnUnfocused.Subscribe(view, [&] { view.Note("Unfocused"); });

    // A view not yet shown can be hidden, and that doesn't initialise it.
    view.Hide();
    EXPECT_EQ(std::exchange(view.notes, ""), "beforeHide+ hide- Hidden- ");
    view.Show(1);
    // Showing a shown view does nothing, so no "show2" is noted.
    view.Show(2);
    EXPECT_EQ(std::exchange(view.notes, ""), "init- beforeShow- show1+ Shown+ ");
    view.Focus();
    view.Unfocus();
    EXPECT_EQ(std::exchange(view.notes, ""), "Focused+ focus+ unfocus+ Unfocused+ ");
    view.Hide();
    view.notes.clear();
    // Initialisation isn't repeated on a later show.
    view.Show(3);
    EXPECT_EQ(view.notes, "beforeShow- show3+ Shown+ ");
}

}  // namespace
}  // namespace quenvald
