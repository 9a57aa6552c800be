/*
 * Flips a toggle and has its group switch the others off before the change is shown and announced.
 * Listeners may change toggles or groups in the middle of this, so the code checks again after
 * calls that can reach them.
 */
#include "platform/ui/toggle.h"

namespace quenvald {

void Toggle::SetCheckmark(SceneObject& checkmark) {
    _checkmark = checkmark;
    checkmark.SetActive(_on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group) std::erase(_group->_toggles, this);
    _group = group;
    if (!group) return;
    std::erase_if(group->_toggles, [](const Handle<Toggle>& toggle) { return !toggle; });
    group->_toggles.emplace_back(this);
    // A toggle that joins while on wins over the one already on, without notification.
    if (_on) group->SwitchOffAllBut(this, false);
}

void Toggle::PointerClicked(const PointerEvent& /*event*/) {
    const bool mustStayOn = _on && _group && !_group->allowSwitchOff;
    if (AcceptsClick() && !mustStayOn) SetOn(!_on);
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(_on, on) == on) return;
    if (on && _group) _group->SwitchOffAllBut(this, notify);
    // A listener of the one that went off may have chosen yet another.
    if (_on != on) return;
    if (_checkmark) _checkmark->SetActive(on);
    onStateShown.Raise(on);
    if (notify) onValueChanged.Raise(on);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Handle<Toggle>& toggle : _toggles) {
        if (toggle && toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // A copy, because a listener may call SetGroup and change the list during the walk.
    const std::vector<Handle<Toggle>> toggles = _toggles;
    for (const Handle<Toggle>& toggle : toggles) {
        // Stops once the kept toggle has itself gone off, so that a listener's newer choice stays
        // on.
        if (kept && !kept->IsOn()) return;
        if (toggle && toggle != kept) toggle->Set(false, notify);
    }
}

}  // namespace quenvald
