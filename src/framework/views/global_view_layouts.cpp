/*
 * Builds the error pop-up, the waiting screen and the connection cover from kit parts, puts a
 * controller on the root of each and hands it the widgets it writes to. The signal onShow then
 * drives the extras: it brings the first two to the front and gives the error pop-up its sound and
 * vibration.
 */
#include "framework/views/global_view_layouts.h"

#include "framework/localization/text_ids.h"
#include "framework/sound/feedback.h"
#include "framework/widgets/widget_layouts.h"
#include "platform/kit/kit.h"

namespace quenvald {
namespace {

// The last sibling lies in front, so this also covers views that were added to the same canvas
// later.
void ComeToFrontOnShow(UIViewController& view) {
    view.onShow.Subscribe(view.Object(), &SceneObject::SetAsLastSibling);
}

}  // namespace

ErrorMessageController& BuildErrorPopUp(SceneObject& canvas) {
    // The title stays empty here, like the button's label below, because OnShow writes both at
    // each showing.
    const kit::PopUp popUp = kit::AddPopUp(canvas, "ErrorPopUp", "");

    auto& view = popUp.root.Add<ErrorMessageController>();
    view.titleText = &popUp.title;
    view.closeButton = &popUp.close;
    kit::AddIcon(popUp.body, "Icon", kit::IconSize::Large, "icons/warning");
    view.descriptionText = &kit::AddParagraph(popUp.body, "Description");
    const kit::TextButton okay = kit::AddButton(popUp.body, "Okay", "", kit::Tone::Gold);
    view.button = &okay.button;
    view.buttonText = &okay.label;
    ComeToFrontOnShow(view);
    // Something the player asked for has not happened.
    BindFeedback(view.onShow, "ui/denied", HapticPattern::Warning);
    return view;
}

PleaseWaitController& BuildPleaseWait(SceneObject& canvas) {
    SceneObject& root = kit::AddScrim(canvas, "PleaseWait");
    // The root is deactivated before its content is added, and UIViewController::Show activates it
    // later.
    root.SetActive(false);

    RectTransform& panel = kit::AsColumn(kit::AddPanel(root, "Panel", {380, 0}), kit::Gap::Medium, Insets::All(40));
    kit::AddSpinner(panel);
    kit::AddLabel(panel, "Caption", kit::Style::Body.Sized(36), "UI_Please_Wait");

    auto& view = root.Add<PleaseWaitController>();
    ComeToFrontOnShow(view);
    return view;
}

ConnectionErrorController& AddConnectionError(SceneObject& page) {
    const PageCover cover = AddPageCover(page, "ConnectionError", "icons/no_connection");

    auto& view = cover.root.Add<ConnectionErrorController>();
    view.text = &kit::AddLabel(cover.panel, "Title", kit::Style::Title, TextIDs::NetworkConnectionError);
    kit::AddParagraph(cover.panel, "Advice", kit::Style::Body.Tinted(kit::Palette::Lilac), "UI_Connection_Needed");
    return view;
}

}  // namespace quenvald
