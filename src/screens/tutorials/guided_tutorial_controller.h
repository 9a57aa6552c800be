#pragma once

#include "framework/views/ui_view_controller.h"
#include "screens/tutorials/dialog_box_controller.h"

namespace quenvald {

class CanvasGroup;
class HandPointer;
class MenuNavigatorController;
class PagedMenu;

// The base of the overlays that walk the player through a feature, one control at a time. Each step names all of its
// restrictions and replaces those of the step before, and hiding lifts them, so none can be left behind. An overlay
// lies below the pop-ups, which can therefore always be answered, and it gives up by itself when the control that it
// points at can no longer be used.
class GuidedTutorialController : public UIViewController {
public:
    using DialogBoxData = DialogBoxController::DialogBoxData;

    MenuNavigatorController* menuNavigatorController = nullptr;
    HandPointer* handPointer = nullptr;
    SceneObject* blocker = nullptr;
    SceneObject* navBlocker = nullptr;
    SceneObject* invisibleBlocker = nullptr;
    // Its counters lead to other screens, so it takes no taps meanwhile.
    Handle<CanvasGroup> currencyBar;
    // The sort order of the control that is pointed at, between the blockers' and the hand's.
    int raisedOrder = 0;

    void Update() override;
    void Disabled() override;

protected:
    // By their buttons on the navigation bar.
    enum class Page { Tower = 2, Hero = 3, Gear = 4 };
    enum class Cover { Screen, Invisible, NavigationBar, Nothing };

    struct Step {
        Cover cover = Cover::Screen;
        // The control that the hand points at, which is raised above the cover.
        RectTransform* target = nullptr;
        Vec2 offset{0};
        const DialogBoxData* line = nullptr;
        // A control that is in the open and must not be used.
        RectTransform* disabled = nullptr;
        bool allowsSwiping = false;
    };

    void Connect(DialogBoxController& dialogBoxController, PagedMenu& pagedMenu);
    void Enter(const Step& step);
    RectTransform& NavButtonOf(Page page) const;
    // Points at a page's button, and sees to it that the page opens on this tab. The tab gets the focus at once if the
    // page is in front already.
    void LeadTo(Page page, UIViewController& tab, Vec2 offset, const DialogBoxData* line);

    virtual void StopFollowing() = 0;

private:
    void OnHide() final;
    void LiftRestrictions();
    bool CanTargetBeUsed() const;

    DialogBoxController* _dialogBoxController = nullptr;
    PagedMenu* _pagedMenu = nullptr;
    Handle<RectTransform> _target;
    Handle<CanvasGroup> _disabled;
};

}  // namespace quenvald
