#pragma once

#include <vector>

#include "platform/ui/button.h"

namespace quenvald {

class ToggleGroup;

// A switch that a tap flips.
class Toggle final : public Selectable {
public:
    Signal<bool> onValueChanged;
    // For its looks: raised on every change, also on those made without notification.
    Signal<bool> onStateShown;

    bool IsOn() const { return _on; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }

    // An object that is active exactly while the toggle is on.
    void SetCheckmark(SceneObject& checkmark);
    void SetGroup(ToggleGroup* group);

    void PointerClicked(const PointerEvent& event) override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);

    Handle<SceneObject> _checkmark;
    Handle<ToggleGroup> _group;
    bool _on = false;
};

// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    // Whether a tap may switch off the one that is on.
    bool allowSwitchOff = false;

    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace quenvald
