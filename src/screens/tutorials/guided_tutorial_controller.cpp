/*
 * Turns a Step into the state of the screen and back again. Enter lifts what the last step set,
 * then applies the new cover, target, hand and speech. Update watches the target and hides the
 * overlay once it is unusable, and OnHide does the same lifting. Connect must come before the
 * first Enter, as its two pointers are used unchecked.
 */
#include "screens/tutorials/guided_tutorial_controller.h"

#include "framework/utilities/rect_transform_extensions.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/paged_menu.h"
#include "screens/navigation/menu_controller.h"
#include "screens/navigation/menu_navigator_controller.h"
#include "screens/navigation/nav_bar.h"
#include "screens/tutorials/hand_pointer.h"

namespace quenvald {
namespace {

// Through a group, because a control's own setting belongs to its screen.
void SetUsable(CanvasGroup& control, bool usable) {
    constexpr float Faded = 0.5f;
    control.interactable = usable;
    control.alpha = usable ? 1 : Faded;
}

}  // namespace

void GuidedTutorialController::Connect(DialogBoxController& dialogBoxController, PagedMenu& pagedMenu) {
    _dialogBoxController = &dialogBoxController;
    _pagedMenu = &pagedMenu;
}

void GuidedTutorialController::Enter(const Step& step) {
    LiftRestrictions();
    blocker->SetActive(step.cover == Cover::Screen);
    invisibleBlocker->SetActive(step.cover == Cover::Invisible);
    navBlocker->SetActive(step.cover == Cover::NavigationBar);
    // LiftRestrictions leaves this alone, so it holds from step to step until Disabled sets it
    // back.
    currencyBar->blocksTaps = false;
    _pagedMenu->swipeLocked = !step.allowsSwiping;
    for (NavButton* button : menuNavigatorController->buttons) {
        button->ToggleInteractability(button->center == step.target);
    }

    if (step.target) {
        _target = step.target;
        RectTransformExtensions::BringToFront(*step.target, raisedOrder);
        handPointer->PointAt(*step.target, step.offset);
    }
    if (step.disabled) {
        _disabled = step.disabled->Object().FindOrAdd<CanvasGroup>();
        SetUsable(*_disabled, false);
    }
    if (step.line) _dialogBoxController->Show(*step.line);
}

void GuidedTutorialController::LiftRestrictions() {
    for (SceneObject* cover : {blocker, invisibleBlocker, navBlocker}) {
        cover->SetActive(false);
    }
    _pagedMenu->swipeLocked = false;
    menuNavigatorController->ToggleAll(true);
    // The exchange empties the handle as it is read, so a second call has no canvas left to
    // remove.
    if (const auto target = std::exchange(_target, {})) RectTransformExtensions::RemoveCanvas(*target);
    if (const auto group = std::exchange(_disabled, {})) SetUsable(*group, true);
    handPointer->Hide();
    _dialogBoxController->Hide();
}

RectTransform& GuidedTutorialController::NavButtonOf(Page page) const {
    return *menuNavigatorController->buttons.at(static_cast<std::size_t>(page))->center;
}

void GuidedTutorialController::LeadTo(Page page, UIViewController& tab, Vec2 offset, const DialogBoxData* line) {
    // Entered before the tab is focused, because Focus can set off a handler that enters the next
    // step, which this one would then overwrite.
    Enter({.target = &NavButtonOf(page), .offset = offset, .line = line});

    // Buttons count from 0 and pages from 1: Gear is button 4 and page 5.
    const int number = static_cast<int>(page) + 1;
    auto& menu = _pagedMenu->Page(number).Get<MenuController>();
    menu.SelectTab(tab);
    if (_pagedMenu->CurrentPage() == number) menu.Focus();
}

void GuidedTutorialController::Update() {
    // A step without a target is not checked here and waits for an event.
    if (_target && !CanTargetBeUsed()) Hide();
}

bool GuidedTutorialController::CanTargetBeUsed() const {
    const auto* control = _target->Object().FindInChildren<Selectable>();
    // The invisible blocker's rectangle stands for the screen, and a target counts as on it while
    // its centre is inside.
    const bool onScreen = invisibleBlocker->Get<RectTransform>().WorldRect().Contains(_target->WorldRect().Centre());
    return onScreen && control->IsActiveAndEnabled() && control->IsInteractable();
}

void GuidedTutorialController::OnHide() {
    StopFollowing();
    LiftRestrictions();
}

// Here rather than with the rest, because the bar outlasts a scene that ends in the middle of a tutorial.
void GuidedTutorialController::Disabled() {
    if (currencyBar) currencyBar->blocksTaps = true;
}

}  // namespace quenvald
