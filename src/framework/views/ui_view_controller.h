#pragma once

#include <any>

#include "platform/core/signal.h"
#include "platform/scene/scene_object.h"

namespace quenvald {

// The base of every screen and pop-up. A view is shown by activating its object and hidden by deactivating it, and is
// initialised at its first showing. Its parameter is, as a rule, a record nested in the view and named Parameters.
class UIViewController : public Component {
public:
    Signal<> OnShown;
    Signal<> OnHidden;
    Signal<UIViewController&> OnFocused;
    Signal<UIViewController&> OnUnfocused;

    // For layouts to bind sounds and effects to.
    Signal<> onShow;
    Signal<> onHide;
    Signal<> onFocus;

    // Does nothing while the view is shown.
    void Show(const std::any& param = {});
    // Runs its hooks and notifications also when the view is hidden already.
    void Hide();
    // The view has come to the front of the main menu, or has left it.
    void Focus();
    void Unfocus();
    void Refresh() { OnRefresh(); }
    // The owner's farewell before the scene goes. It leaves the object alone.
    void Destroy() { OnDestroyed(); }

    bool Initialized() const { return _initialized; }
    bool IsShown() const { return _isShown; }

protected:
    virtual void OnRefresh() {}
    virtual void OnInitialized() {}
    virtual void OnBeforeShow(const std::any& /*param*/) {}
    virtual void OnShow(const std::any& /*param*/) {}
    virtual void OnBeforeHide() {}
    virtual void OnHide() {}
    virtual void OnDestroyed() {}
    virtual void OnFocus() {}
    virtual void OnUnfocus() {}

private:
    bool _initialized = false;
    bool _isShown = false;
};

}  // namespace quenvald
